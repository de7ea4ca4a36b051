// Where the icon and the photo are found at run time.
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QString>
#include <optional>
#include <vector>

// Full path of a resource file; never checks that the file exists.
QString resource_path(const QString& name);

// The installed data directory as the install rules lay it out, relative to the
// installed program's directory ("../share/orvanti" for the usual prefix layout),
// or absolute when the build was configured with absolute install directories.
QString installed_data_dir();

// The directory resource_path() uses for a program living in `executable_dir`:
// the installed data directory when it exists there, else `executable_dir` itself
// (a program run from the build tree, with its resources copied beside it).
QString resource_dir_for(const QString& executable_dir);

// The window icon read from the Windows icon file at `path`, every size it holds; a
// null icon, without a message, when there is no such file or it is anything but a
// whole, readable icon of a sensible size.
QIcon load_window_icon(const QString& path);

// The images of an icon file whose every image is a 32-bit bitmap with alpha, as our own
// script writes them, read without Qt's ICO plugin (whose loading alone costs start-up
// about a millisecond); nothing for any other file, whole or not, which Qt's reader then
// decides on. The pixels are the file's, not premultiplied (QImage::Format_ARGB32): those
// Qt's reader gives, once premultiplied.
std::optional<std::vector<QImage>> plain_icon_images(const QByteArray& file);
