// Decodes a picture and writes its pixel file (assets/pixel_file.h); the
// build runs it for each picture the start shows:
//   tavrel_pixel_file_writer <picture> <pixel file>

#include <QCoreApplication>
#include <QImage>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include "assets/pixel_file.h"

int main(int argc, char** argv) {
    const QCoreApplication app(argc, argv);  // image format plug-ins
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        err << "uso: tavrel_pixel_file_writer <immagine> <file dei pixel>\n";
        return 2;
    }
    const QImage picture(args.at(1));
    if (picture.isNull()) {
        err << "impossibile leggere l'immagine " << args.at(1) << "\n";
        return 1;
    }
    const QByteArray bytes = tavrel::assets::pixelFile(picture);
    if (bytes.isEmpty()) {
        err << "l'immagine " << args.at(1)
            << " ha una tavola dei colori o altri dati che il file dei pixel non conserva\n";
        return 1;
    }
    QSaveFile out(args.at(2));
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        err << "impossibile scrivere " << args.at(2) << "\n";
        return 1;
    }
    return 0;
}
