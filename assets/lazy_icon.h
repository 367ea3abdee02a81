#pragma once
// An icon made of picture files of known sizes (image files, or pixel files
// that hold what the toolkit decodes from one: pixel_file.h) that reads a file
// only when a size that needs it is asked for, and each file once for all the
// copies of the icon. The toolkit's own file icon decodes every file when it
// is made, the large ones included, although a window may ask for its small
// sizes only.
//
// What it gives is what the toolkit's icon of the same files gives, pixel for
// pixel: for a size it picks the file the toolkit would (the smallest one at
// least as large in area, else the largest), and the pixmap, its scaling and
// the disabled or selected forms are made by a toolkit icon holding the files
// decoded so far, which holds the picked one.

#include <QIcon>
#include <QList>
#include <QSize>
#include <QString>

namespace tavrel::assets {

/// One picture file of an icon (readPicture() reads it) and the size of its
/// image in pixels.
struct IconFile {
    QString path;
    QSize size;
};

/// The icon of `files`, each with its true size, the sizes all different;
/// the files are read when their size is first needed. No file is read here.
QIcon lazyIcon(const QList<IconFile>& files);

}  // namespace tavrel::assets
