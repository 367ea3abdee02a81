// Draws the program's photographs and icons into a folder:
//   tavrel_asset_generator <folder>
// planet.jpg, io.jpg, europa.jpg, ganymede.jpg, callisto.jpg and
// icon_32.png, icon_48.png, icon_256.png. Everything is computed here from a
// fixed seed; running it again gives the same files.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QString>
#include <QTextStream>
#include <functional>
#include <utility>
#include <vector>

#include "assets/generator/pictures.h"
#include "assets/generator/render.h"

int main(int argc, char** argv) {
    const QCoreApplication app(argc, argv);  // image format plug-ins
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        err << "uso: tavrel_asset_generator <cartella di destinazione>\n";
        return 2;
    }
    const QDir folder(args.at(1));
    if (!folder.exists()) {
        err << "cartella inesistente: " << args.at(1) << "\n";
        return 2;
    }
    using namespace tavrel::assetgen;
    const std::vector<std::pair<QString, std::function<QImage()>>> pictures = {
        {QStringLiteral("planet.jpg"), jupiterPicture},
        {QStringLiteral("io.jpg"), ioPicture},
        {QStringLiteral("europa.jpg"), europaPicture},
        {QStringLiteral("ganymede.jpg"), ganymedePicture},
        {QStringLiteral("callisto.jpg"), callistoPicture},
        {QStringLiteral("icon_32.png"), [] { return iconPicture(32); }},
        {QStringLiteral("icon_48.png"), [] { return iconPicture(48); }},
        {QStringLiteral("icon_256.png"), [] { return iconPicture(256); }},
    };
    for (const auto& [name, draw] : pictures) {
        const QString path = folder.filePath(name);
        if (!saveImage(draw(), path, 92)) {
            err << "impossibile scrivere " << path << "\n";
            return 1;
        }
    }
    return 0;
}
