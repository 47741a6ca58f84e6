/*
 * Builds one icon from the executable's own resource, loaded once for each listed size.
 */
#include "icono_del_programa.h"

#include <QImage>
#include <QPixmap>

#include <windows.h>

namespace anfitrion {

QIcon iconoDelPrograma()
{
    QIcon icono;
    for (const int lado : {16, 24, 32, 48, 64, 128, 256}) {
        const auto manija = static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr),
                                                            MAKEINTRESOURCEW(recursoDelIcono),
                                                            IMAGE_ICON, lado, lado, LR_DEFAULTCOLOR));
        // A size that cannot be loaded is skipped and the others still count.
        if (!manija)
            continue;
        // The pixels are copied into the pixmap, so the handle can be destroyed next.
        icono.addPixmap(QPixmap::fromImage(QImage::fromHICON(manija)));
        ::DestroyIcon(manija);
    }
    return icono;
}

} // namespace anfitrion
