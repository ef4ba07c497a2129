#include "window/platform/app_icon.h"

#include "window/platform/window_icon_pictures.h"

#include <QImage>
#include <QPixmap>

namespace tilvern {

QIcon tilvern_icon() {
    QIcon icon;
    for (const IconPicture& picture : window_icon_pictures()) {
        // The image only borrows the built-in pixels; the pixmap copies them.
        const QImage image(reinterpret_cast<const uchar*>(picture.argb), picture.width,
                           picture.height, QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace tilvern
