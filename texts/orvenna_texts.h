#pragma once
// The words of the main window `Orvenna`: its caption, the captions and
// tooltips of its controls (its layout, planet_view/orvenna_layout.h,
// places them), its menus and the title of its messages. UTF-8, Italian,
// in the context "Orvenna".

#include "texts/catalogue.h"

namespace tavrel::texts {

/// The main window's caption.
inline constexpr Text kOrvennaCaption = TAVREL_TEXT(
    "Orvenna",
    "Tavrel: Orvenna - Ombre, eclissi, occultazioni e transiti dei satelliti galileiani "
    "(Quenmoor)");
/// The title of the main window's messages.
inline constexpr Text kMessageTitle = TAVREL_TEXT("Orvenna", "Tavrel");

// The controls' captions and tooltips, each named by what it labels (the
// control's objectName in the comment).
/// `Label2`'s caption.
inline constexpr Text kGiornoLabelCaption = TAVREL_TEXT("Orvenna", "Giorno");
/// `Label3`'s caption.
inline constexpr Text kMeseLabelCaption = TAVREL_TEXT("Orvenna", "Mese");
/// `Label4`'s caption.
inline constexpr Text kAnnoLabelCaption = TAVREL_TEXT("Orvenna", "Anno");
/// `Label5`'s caption.
inline constexpr Text kOreLabelCaption = TAVREL_TEXT("Orvenna", "Ore");
/// `Label6`'s caption.
inline constexpr Text kMinutiLabelCaption = TAVREL_TEXT("Orvenna", "Minuti");
/// `OE`'s caption.
inline constexpr Text kOECaption = TAVREL_TEXT("Orvenna", "Ora Estiva");
/// `OE`'s tooltip.
inline constexpr Text kOETip = TAVREL_TEXT("Orvenna", "Ora legale estiva dell'Europa centrale");
/// `TM`'s caption.
inline constexpr Text kTMCaption = TAVREL_TEXT("Orvenna", "Tempo Medio");
/// `TM`'s tooltip.
inline constexpr Text kTMTip = TAVREL_TEXT("Orvenna", "Tempo medio Europa centrale");
/// `TU`'s caption.
inline constexpr Text kTUCaption = TAVREL_TEXT("Orvenna", "Tempo Universale");
/// `Più`'s tooltip.
inline constexpr Text kPiuTip = TAVREL_TEXT("Orvenna", "Incremento di 1 minuto");
/// `Meno`'s tooltip.
inline constexpr Text kMenoTip = TAVREL_TEXT("Orvenna", "Decremento di 1 minuto");
/// `Più10`'s tooltip.
inline constexpr Text kPiu10Tip = TAVREL_TEXT("Orvenna", "Incremento di 10 minuti");
/// `Meno10`'s tooltip.
inline constexpr Text kMeno10Tip = TAVREL_TEXT("Orvenna", "Decremento di 10 minuti");
/// `Label1`'s caption.
inline constexpr Text kSpotLongitudeLabelCaption =
    TAVREL_TEXT("Orvenna", "Longitudine della Orvenna(II)");
/// `Longitudine`'s tooltip.
inline constexpr Text kLongitudineTip =
    TAVREL_TEXT("Orvenna", "Longitudine in gradi della orvenna nel sistema II");
/// `Label11`'s caption.
inline constexpr Text kCentralMeridianLabelCaption =
    TAVREL_TEXT("Orvenna", "Longitudine del M.C.(II)");
/// `MC`'s tooltip.
inline constexpr Text kMCTip =
    TAVREL_TEXT("Orvenna", "Longitudine in gradi del meridiano centrale di Tavrel nel sistema II");
/// `Label9`'s caption.
inline constexpr Text kDiameterAndDeLabelCaption =
    TAVREL_TEXT("Orvenna", "Diametro angolare (\") / De (°)");
/// `DiametroA`'s tooltip.
inline constexpr Text kDiametroATip =
    TAVREL_TEXT("Orvenna", "Diametro angolare di Tavrel in secondi d'arco");
/// `De`'s tooltip.
inline constexpr Text kDeTip = TAVREL_TEXT("Orvenna", "Declinazione della Terra in gradi");
/// `Label10`'s caption.
inline constexpr Text kRisingLabelCaption = TAVREL_TEXT("Orvenna", "Sorge (hh:mm)");
/// `Label12`'s caption.
inline constexpr Text kCulminationLabelCaption = TAVREL_TEXT("Orvenna", "Culmina (hh:mm)");
/// `Label13`'s caption.
inline constexpr Text kSettingLabelCaption = TAVREL_TEXT("Orvenna", "Tramonta (hh:mm)");
/// `Label7`'s caption.
inline constexpr Text kNorthPoleLabelCaption = TAVREL_TEXT("Orvenna", "Polo   N");
/// `Label7`'s caption when the view is turned by 180 degrees ("Capovolta").
inline constexpr Text kSouthPoleLabelCaption = TAVREL_TEXT("Orvenna", "Polo   S");
/// `Brisel`'s caption.
inline constexpr Text kSpotTickCaption = TAVREL_TEXT("Orvenna", "Orvenna");
/// `Rivoluzione`'s caption.
inline constexpr Text kRivoluzioneCaption = TAVREL_TEXT("Orvenna", "Rivoluzione dei satelliti");
/// `Griglia`'s caption.
inline constexpr Text kGrigliaCaption = TAVREL_TEXT("Orvenna", "Griglia delle latitudini ");
/// `IO`'s caption.
inline constexpr Text kIOCaption = TAVREL_TEXT("Orvenna", "Io");
/// `IO`'s tooltip.
inline constexpr Text kIOTip = TAVREL_TEXT("Orvenna", "Per visualizzare l'ombra dei satelliti");
/// `Europa`'s caption.
inline constexpr Text kEuropaCaption = TAVREL_TEXT("Orvenna", "Europa");
/// `Ganimede`'s caption.
inline constexpr Text kGanimedeCaption = TAVREL_TEXT("Orvenna", "Ganimede");
/// `Callisto`'s caption.
inline constexpr Text kCallistoCaption = TAVREL_TEXT("Orvenna", "Callisto");
/// `Cielo`'s caption.
inline constexpr Text kCieloCaption = TAVREL_TEXT("Orvenna", "Colore del cielo");
/// `Label8`'s caption.
inline constexpr Text kSpeedLabelCaption = TAVREL_TEXT("Orvenna", "Velocità animazione");
/// `Label8`'s tooltip.
inline constexpr Text kSpeedLabelTip =
    TAVREL_TEXT("Orvenna", "Per variare la velocità dell'animazione");
/// `Calcola`'s caption.
inline constexpr Text kCalcolaCaption = TAVREL_TEXT("Orvenna", "Calcola");
/// `Calcola`'s tooltip.
inline constexpr Text kCalcolaTip = TAVREL_TEXT("Orvenna", "Calcola per la data fissata");
/// `Rotazione`'s caption.
inline constexpr Text kRotazioneCaption = TAVREL_TEXT("Orvenna", "Animazione");
/// `Rotazione`'s tooltip.
inline constexpr Text kRotazioneTip =
    TAVREL_TEXT("Orvenna", "Simula la rivoluzione dei satelliti e la rotazione di Tavrel");
/// `TReale`'s caption.
inline constexpr Text kTRealeCaption = TAVREL_TEXT("Orvenna", "Tempo reale");
/// `TReale`'s tooltip.
inline constexpr Text kTRealeTip = TAVREL_TEXT("Orvenna", "Calcola per quest'istante");
/// `Chiudi`'s caption.
inline constexpr Text kChiudiCaption = TAVREL_TEXT("Orvenna", "Chiudi");
/// `Segui`'s caption and tooltip: "Tempo reale" again at every minute.
inline constexpr Text kSeguiCaption = TAVREL_TEXT("Orvenna", "Segui l'orologio");
inline constexpr Text kSeguiTip =
    TAVREL_TEXT("Orvenna",
                "Ricalcola per l'istante presente a ogni minuto, finché non si scrive nella data o "
                "nell'ora");

// The menus and their items.
inline constexpr Text kMenuFile = TAVREL_TEXT("Orvenna", "&File");
inline constexpr Text kMenuStampa = TAVREL_TEXT("Orvenna", "Stampa Tavrel");
inline constexpr Text kMenuStampaSatelliti = TAVREL_TEXT("Orvenna", "Stampa satelliti");
inline constexpr Text kMenuEsci = TAVREL_TEXT("Orvenna", "Esci");
inline constexpr Text kMenuImpostazioni = TAVREL_TEXT("Orvenna", "&Impostazioni");
inline constexpr Text kMenuCoordinate = TAVREL_TEXT("Orvenna", "Osservatore - Orvenna - Delta T");
inline constexpr Text kMenuColori = TAVREL_TEXT("Orvenna", "Colore della Orvenna");
inline constexpr Text kMenuSatelliti = TAVREL_TEXT("Orvenna", "&Satelliti");
inline constexpr Text kMenuInformazioni = TAVREL_TEXT("Orvenna", "I&nformazioni");
inline constexpr Text kMenuEventi = TAVREL_TEXT("Orvenna", "&Eventi");
inline constexpr Text kMenuRari = TAVREL_TEXT("Orvenna", "Eventi rari...");

// The menu of the view ("Vista") and its items.
inline constexpr Text kMenuVista = TAVREL_TEXT("Orvenna", "&Vista");
inline constexpr Text kMenuDiritta = TAVREL_TEXT("Orvenna", "Diritta (nord in alto)");
inline constexpr Text kMenuCapovolta =
    TAVREL_TEXT("Orvenna", "Capovolta (telescopio senza diagonale)");
inline constexpr Text kMenuSpeculare = TAVREL_TEXT("Orvenna", "Speculare (con diagonale)");
inline constexpr Text kMenuNotte = TAVREL_TEXT("Orvenna", "Visione notturna");

}  // namespace tavrel::texts
