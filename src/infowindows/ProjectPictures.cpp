/*
 * Loads each picture through one shared helper, which fills a static pixmap owned by the calling
 * function.
 */
#include "infowindows/ProjectPictures.h"

#include "platform/FolderItem.h"

namespace {

QPixmap cached(QPixmap& cache, const char* fileName)
{
    // A null pixmap doubles as the "not loaded yet" mark, so no separate flag is needed.
    if (cache.isNull()) {
        const FolderItem resources = GetApplicationBundleResources();
        if (resources.IsValid())
            cache = resources.Child(QString::fromLatin1(fileName)).OpenAsPicture();
    }
    return cache;
}

} // namespace

namespace ProjectPictures {

QPixmap help()
{
    // Being local, it is built at the first call, not at program load when no QApplication exists.
    static QPixmap picture;
    return cached(picture, "help.jpg");
}

QPixmap zol2()
{
    static QPixmap picture;
    return cached(picture, "zol2.jpg");
}

QPixmap fond1()
{
    static QPixmap picture;
    return cached(picture, "fond1.jpg");
}

QPixmap vrxinv()
{
    static QPixmap picture;
    return cached(picture, "vrx-inv.jpg");
}

} // namespace ProjectPictures
