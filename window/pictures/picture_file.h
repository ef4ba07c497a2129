#pragma once
// Writing a picture to a PNG file, whole or not at all: a file is written
// beside its final name and renamed over it only once every byte is down,
// so a failure leaves whatever was there before. Only a regular file is
// written, by the files floor's rule: a folder, a pipe or a device at the
// path is refused.

#include "text_mode/png_encoder.h"

#include <QImage>
#include <QString>

namespace tilvern {

// Whether the picture was written to path as a PNG.
bool save_png(const QImage& picture, const QString& path);
// Whether a PNG file's bytes were written to path.
bool save_png(const PngBytes& png, const QString& path);

// The name suggested for the picture of a screen file: the same path with
// ".png" in place of its extension ("screen.png" when there is none).
QString picture_path_for(const QString& screen_path);

} // namespace tilvern
