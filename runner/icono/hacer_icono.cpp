// Writes the Windows icon of Docs: the app's logo at the seven sizes Windows asks for, each stored
// as PNG inside one .ico file. Usage: hacer_icono <file.ico>
// The logo is shapes only, so it is painted without an application object (and without a display).

#include "piezas/dibujo_tres_hojas.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <cstdio>

namespace {

void agregar16(QByteArray &datos, quint16 valor)
{
    const quint16 le = qToLittleEndian(valor);
    datos.append(reinterpret_cast<const char *>(&le), sizeof(le));
}

void agregar32(QByteArray &datos, quint32 valor)
{
    const quint32 le = qToLittleEndian(valor);
    datos.append(reinterpret_cast<const char *>(&le), sizeof(le));
}

QByteArray png(int lado)
{
    QByteArray datos;
    QBuffer buffer(&datos);
    buffer.open(QIODevice::WriteOnly);
    DibujoTresHojas::dibujar(lado).save(&buffer, "PNG");
    return datos;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "uso: hacer_icono <archivo.ico>\n");
        return 2;
    }
    const int lados[] = {16, 24, 32, 48, 64, 128, 256};
    constexpr int cuantos = int(std::size(lados));

    QByteArray cabecera;
    agregar16(cabecera, 0);       // reserved
    agregar16(cabecera, 1);       // an icon
    agregar16(cabecera, cuantos); // images
    QByteArray imagenes;
    quint32 desplazamiento = 6 + 16 * cuantos;
    for (int lado : lados) {
        const QByteArray imagen = png(lado);
        cabecera.append(char(lado == 256 ? 0 : lado)); // 0 stands for 256
        cabecera.append(char(lado == 256 ? 0 : lado));
        cabecera.append(char(0)); // no palette
        cabecera.append(char(0)); // reserved
        agregar16(cabecera, 1);   // colour planes
        agregar16(cabecera, 32);  // bits per pixel
        agregar32(cabecera, quint32(imagen.size()));
        agregar32(cabecera, desplazamiento);
        desplazamiento += quint32(imagen.size());
        imagenes += imagen;
    }

    QFile archivo(QString::fromLocal8Bit(argv[1]));
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write(cabecera + imagenes) != cabecera.size() + imagenes.size()) {
        std::fprintf(stderr, "hacer_icono: no se pudo escribir %s\n", argv[1]);
        return 1;
    }
    return 0;
}
