// Draws the program icon at the sizes of the desktop's icon theme that are
// not kept in assets/ (the build runs it; the kept sizes 32, 48 and 256 are
// installed as they are):
//   tavrel_icon_sizes <folder> <size>...
// writes icon_<size>.png for each size, drawn for that size by the same
// drawing as the kept ones (not scaled from another size).

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QTextStream>

#include "assets/generator/pictures.h"
#include "assets/generator/render.h"

int main(int argc, char** argv) {
    const QCoreApplication app(argc, argv);  // image format plug-ins
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        err << "uso: tavrel_icon_sizes <cartella di destinazione> <lato in pixel>...\n";
        return 2;
    }
    const QDir folder(args.at(1));
    if (!folder.exists() && !QDir().mkpath(args.at(1))) {
        err << "impossibile creare la cartella " << args.at(1) << "\n";
        return 1;
    }
    // The theme's sizes are small: a side beyond this is a mistake.
    constexpr int kLargestSidePixels = 1024;
    for (qsizetype i = 2; i < args.size(); ++i) {
        bool ok = false;
        const int side = args.at(i).toInt(&ok);
        if (!ok || side < 1 || side > kLargestSidePixels) {
            err << "lato non valido: " << args.at(i) << "\n";
            return 2;
        }
        const QString path = folder.filePath(QStringLiteral("icon_%1.png").arg(side));
        if (!tavrel::assetgen::saveImage(tavrel::assetgen::iconPicture(side), path, 92)) {
            err << "impossibile scrivere " << path << "\n";
            return 1;
        }
    }
    return 0;
}
