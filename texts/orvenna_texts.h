#pragma once
// The words of the main window `Orvenna`: its caption, the captions and
// tooltips of its controls (its layout, planet_view/orvenna_layout.h,
// places them), its menus and the title of its messages. UTF-8, Italian.

namespace tavrel::texts {

/// The main window's caption.
inline constexpr const char kOrvennaCaption[] =
    "Tavrel: Orvenna - Ombre, eclissi, occultazioni e transiti dei satelliti galileiani "
    "(Quenmoor)";
/// The title of the main window's messages.
inline constexpr const char kMessageTitle[] = "Tavrel";

// The controls' captions and tooltips, each named by what it labels (the
// control's objectName in the comment).
/// `Label2`'s caption.
inline constexpr const char kGiornoLabelCaption[] = "Giorno";
/// `Label3`'s caption.
inline constexpr const char kMeseLabelCaption[] = "Mese";
/// `Label4`'s caption.
inline constexpr const char kAnnoLabelCaption[] = "Anno";
/// `Label5`'s caption.
inline constexpr const char kOreLabelCaption[] = "Ore";
/// `Label6`'s caption.
inline constexpr const char kMinutiLabelCaption[] = "Minuti";
/// `OE`'s caption.
inline constexpr const char kOECaption[] = "Ora Estiva";
/// `OE`'s tooltip.
inline constexpr const char kOETip[] = "Ora legale estiva dell'Europa centrale";
/// `TM`'s caption.
inline constexpr const char kTMCaption[] = "Tempo Medio";
/// `TM`'s tooltip.
inline constexpr const char kTMTip[] = "Tempo medio Europa centrale";
/// `TU`'s caption.
inline constexpr const char kTUCaption[] = "Tempo Universale";
/// `Più`'s tooltip.
inline constexpr const char kPiuTip[] = "Incremento di 1 minuto";
/// `Meno`'s tooltip.
inline constexpr const char kMenoTip[] = "Decremento di 1 minuto";
/// `Più10`'s tooltip.
inline constexpr const char kPiu10Tip[] = "Incremento di 10 minuti";
/// `Meno10`'s tooltip.
inline constexpr const char kMeno10Tip[] = "Decremento di 10 minuti";
/// `Label1`'s caption.
inline constexpr const char kSpotLongitudeLabelCaption[] = "Longitudine della Orvenna(II)";
/// `Longitudine`'s tooltip.
inline constexpr const char kLongitudineTip[] = "Longitudine in gradi della orvenna nel sistema II";
/// `Label11`'s caption.
inline constexpr const char kCentralMeridianLabelCaption[] = "Longitudine del M.C.(II)";
/// `MC`'s tooltip.
inline constexpr const char kMCTip[] =
    "Longitudine in gradi del meridiano centrale di Tavrel nel sistema II";
/// `Label9`'s caption.
inline constexpr const char kDiameterAndDeLabelCaption[] = "Diametro angolare (\") / De (°)";
/// `DiametroA`'s tooltip.
inline constexpr const char kDiametroATip[] = "Diametro angolare di Tavrel in secondi d'arco";
/// `De`'s tooltip.
inline constexpr const char kDeTip[] = "Declinazione della Terra in gradi";
/// `Label10`'s caption.
inline constexpr const char kRisingLabelCaption[] = "Sorge (hh:mm)";
/// `Label12`'s caption.
inline constexpr const char kCulminationLabelCaption[] = "Culmina (hh:mm)";
/// `Label13`'s caption.
inline constexpr const char kSettingLabelCaption[] = "Tramonta (hh:mm)";
/// `Label7`'s caption.
inline constexpr const char kNorthPoleLabelCaption[] = "Polo   N";
/// `Label7`'s caption when the view is turned by 180 degrees ("Capovolta").
inline constexpr const char kSouthPoleLabelCaption[] = "Polo   S";
/// `Brisel`'s caption.
inline constexpr const char kSpotTickCaption[] = "Orvenna";
/// `Rivoluzione`'s caption.
inline constexpr const char kRivoluzioneCaption[] = "Rivoluzione dei satelliti";
/// `Griglia`'s caption.
inline constexpr const char kGrigliaCaption[] = "Griglia delle latitudini ";
/// `IO`'s caption.
inline constexpr const char kIOCaption[] = "Io";
/// `IO`'s tooltip.
inline constexpr const char kIOTip[] = "Per visualizzare l'ombra dei satelliti";
/// `Europa`'s caption.
inline constexpr const char kEuropaCaption[] = "Europa";
/// `Ganimede`'s caption.
inline constexpr const char kGanimedeCaption[] = "Ganimede";
/// `Callisto`'s caption.
inline constexpr const char kCallistoCaption[] = "Callisto";
/// `Cielo`'s caption.
inline constexpr const char kCieloCaption[] = "Colore del cielo";
/// `Label8`'s caption.
inline constexpr const char kSpeedLabelCaption[] = "Velocità animazione";
/// `Label8`'s tooltip.
inline constexpr const char kSpeedLabelTip[] = "Per variare la velocità dell'animazione";
/// `Calcola`'s caption.
inline constexpr const char kCalcolaCaption[] = "Calcola";
/// `Calcola`'s tooltip.
inline constexpr const char kCalcolaTip[] = "Calcola per la data fissata";
/// `Rotazione`'s caption.
inline constexpr const char kRotazioneCaption[] = "Animazione";
/// `Rotazione`'s tooltip.
inline constexpr const char kRotazioneTip[] =
    "Simula la rivoluzione dei satelliti e la rotazione di Tavrel";
/// `TReale`'s caption.
inline constexpr const char kTRealeCaption[] = "Tempo reale";
/// `TReale`'s tooltip.
inline constexpr const char kTRealeTip[] = "Calcola per quest'istante";
/// `Chiudi`'s caption.
inline constexpr const char kChiudiCaption[] = "Chiudi";
/// `Segui`'s caption and tooltip: "Tempo reale" again at every minute.
inline constexpr const char kSeguiCaption[] = "Segui l'orologio";
inline constexpr const char kSeguiTip[] =
    "Ricalcola per l'istante presente a ogni minuto, finché non si scrive nella data o "
    "nell'ora";

// The menus and their items.
inline constexpr const char kMenuFile[] = "&File";
inline constexpr const char kMenuStampa[] = "Stampa Tavrel";
inline constexpr const char kMenuStampaSatelliti[] = "Stampa satelliti";
inline constexpr const char kMenuEsci[] = "Esci";
inline constexpr const char kMenuImpostazioni[] = "&Impostazioni";
inline constexpr const char kMenuCoordinate[] = "Osservatore - Orvenna - Delta T";
inline constexpr const char kMenuColori[] = "Colore della Orvenna";
inline constexpr const char kMenuSatelliti[] = "&Satelliti";
inline constexpr const char kMenuInformazioni[] = "I&nformazioni";
inline constexpr const char kMenuEventi[] = "&Eventi";
inline constexpr const char kMenuRari[] = "Eventi rari...";

}  // namespace tavrel::texts
