/*
 * Builds each sample in memory and returns its bytes, touching no file. Pictures are painted on a
 * QImage and encoded by one helper; the PDF and the MP3 are put together byte by byte; the DOCX
 * and the ZIP go through `EscritorZip`, and the video hands a list of painted frames to
 * `VideoMp4`. The functions share no state, and nothing in them is random, so equal arguments draw
 * the same picture. The ZIP reuses the drawing functions for its members.
 */
#include "servidor_prueba/muestras.h"

#include "servidor_prueba/escritor_zip.h"
#include "servidor_prueba/video_mp4.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace prueba {

namespace {
// A `calidad` of -1 leaves the choice to the format's own default.
QByteArray guardar(const QImage &imagen, const char *formato, int calidad = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagen.save(&buffer, formato, calidad);
    return bytes;
}

// Escapes <, >, & and double quotes, so that a paragraph's text cannot break the DOCX's markup.
QString xml(const QString &texto) { return texto.toHtmlEscaped(); }

// One frame of the clip: a ball crossing from left to right over a strip of ground, so that
// movement and position can be seen when it plays.
QImage cuadroDeVideo(int i, int total)
{
    QImage imagen(96, 64, QImage::Format_RGB32);
    QPainter p(&imagen);
    QLinearGradient fondo(0, 0, 0, 64);
    fondo.setColorAt(0, QColor(40, 90, 160));
    fondo.setColorAt(1, QColor(20, 40, 80));
    p.fillRect(imagen.rect(), fondo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(250, 200, 80));
    p.setPen(Qt::NoPen);
    // Runs from 8 in the first frame to 72 in the last, which puts the ball's centre between 16
    // and 80; with a radius of 10 it stays inside the 96 pixels. The `qMax` avoids dividing by
    // zero when there is a single frame.
    const qreal x = 8 + (96 - 32) * qreal(i) / qMax(1, total - 1);
    p.drawEllipse(QPointF(x + 8, 24), 10, 10);
    p.setBrush(QColor(30, 140, 90));
    p.drawRect(0, 46, 96, 18);
    return imagen;
}
} // namespace

// Every position is a fraction of the width or the height, so the same scene comes out at any
// size. It is painted from back to front: sky, sun, hills.
QByteArray Muestras::paisaje(int ancho, int alto, QColor cielo, QColor tierra)
{
    QImage imagen(ancho, alto, QImage::Format_RGB32);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fondo(0, 0, 0, alto);
    fondo.setColorAt(0, cielo.lighter(140));
    fondo.setColorAt(0.7, cielo);
    fondo.setColorAt(1, cielo.darker(130));
    p.fillRect(imagen.rect(), fondo);
    QRadialGradient sol(ancho * 0.7, alto * 0.35, alto * 0.18);
    sol.setColorAt(0, QColor(255, 240, 200));
    // Fully transparent at the rim, so the sun fades into the sky instead of ending in a hard
    // edge.
    sol.setColorAt(1, QColor(255, 200, 120, 0));
    p.setBrush(sol);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(ancho * 0.7, alto * 0.35), alto * 0.18, alto * 0.18);
    for (int capa = 0; capa < 3; ++capa) {
        QPainterPath colinas;
        colinas.moveTo(0, alto);
        // Each layer starts lower than the one before, at 0.62, 0.72 and 0.82 of the height, and
        // is darker; being painted later, it covers the foot of the previous one.
        const qreal base = alto * (0.62 + capa * 0.1);
        // About 60 steps across; below 60 pixels the division gives 0, and without the `qMax` the
        // loop would never end. The 1600 / `ancho` in the sine keeps the number of waves the same
        // at any width: the first layer always turns 6.4 radians, about one wave.
        for (int x = 0; x <= ancho; x += qMax(1, ancho / 60))
            colinas.lineTo(x, base - alto * 0.06 * std::sin(x * (0.004 + capa * 0.003) * 1600.0 / ancho + capa));
        colinas.lineTo(ancho, alto);
        p.setBrush(tierra.darker(100 + capa * 25));
        p.drawPath(colinas);
    }
    p.end();
    return guardar(imagen, "JPEG", 88);
}

QByteArray Muestras::plano(int lado)
{
    // Starts transparent, and the margin around the sheet is never painted, so the PNG keeps an
    // alpha channel that really varies.
    QImage imagen(lado, lado, QImage::Format_ARGB32);
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 60, 90), lado / 64.0));
    p.setBrush(QColor(230, 236, 245));
    const qreal m = lado * 0.12;
    p.drawRoundedRect(QRectF(m, m, lado - 2 * m, lado - 2 * m), lado * 0.04, lado * 0.04);
    p.setBrush(QColor(255, 190, 90, 200));
    p.drawRect(QRectF(m, m, lado * 0.4, lado * 0.35));
    p.setBrush(QColor(120, 190, 140, 200));
    // The width is what remains up to the right margin, so the room ends exactly at the sheet's
    // edge.
    p.drawRect(QRectF(lado * 0.52, m, lado - m - lado * 0.52, lado * 0.5));
    p.setBrush(QColor(110, 150, 230, 200));
    p.drawEllipse(QPointF(lado * 0.35, lado * 0.68), lado * 0.14, lado * 0.14);
    p.end();
    return guardar(imagen, "PNG");
}

QByteArray Muestras::pdf(const QString &titulo)
{
    // Helvetica speaks Latin-1 here; the titles used are plain ASCII.
    const QByteArray t = titulo.toLatin1().replace('\\', "\\\\").replace('(', "\\(").replace(')', "\\)");
    // The drawing commands of each page. PDF measures from the bottom left corner, so a larger y
    // is higher on the page.
    const QList<QByteArray> paginas = {
        "0.18 0.44 0.93 rg 50 700 495 90 re f\n1 1 1 rg BT /F1 30 Tf 70 735 Td (" + t + ") Tj ET\n"
        "0.95 0.75 0.35 rg 50 420 230 230 re f\n0.47 0.75 0.55 rg 315 420 230 230 re f\n"
        "0.2 0.2 0.2 rg BT /F1 14 Tf 50 380 Td (Primera hoja de un PDF hecho por el servidor de prueba.) Tj ET\n",
        "0.47 0.6 0.9 rg 50 600 495 190 re f\n0.2 0.2 0.2 rg BT /F1 20 Tf 50 560 Td (Segunda hoja) Tj ET\n",
    };
    // An object's number is its place in this list plus 1, and the references are written by hand:
    // 1 catalog, 2 page tree, 3 and 4 pages, 5 font, 6 and 7 contents. Another page means changing
    // /Kids, /Count, the font's number and the 6 below.
    QList<QByteArray> objetos = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
    };
    for (int i = 0; i < paginas.size(); ++i)
        objetos.append("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 5 0 R >> >> /Contents "
                       + QByteArray::number(6 + i) + " 0 R >>");
    objetos.append("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    // Each content ends in a newline that /Length counts, so "endstream" still starts on its own
    // line.
    for (const QByteArray &contenido : paginas)
        objetos.append("<< /Length " + QByteArray::number(contenido.size()) + " >>\nstream\n" + contenido + "endstream");

    // The four bytes above 127 in a comment tell transfer tools that the file is binary.
    QByteArray salida = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    QList<qsizetype> posiciones;
    for (int i = 0; i < objetos.size(); ++i) {
        // Taken before the object is added, as the table below needs the offset of its first byte.
        posiciones.append(salida.size());
        salida += QByteArray::number(i + 1) + " 0 obj\n" + objetos.at(i) + "\nendobj\n";
    }
    const qsizetype xref = salida.size();
    // The count includes entry 0, the head of the free list: 8 for 7 objects. Every entry must
    // take exactly 20 bytes, hence the ten padded digits and the space before the newline.
    salida += "xref\n0 " + QByteArray::number(objetos.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype p : posiciones)
        salida += QByteArray::number(p).rightJustified(10, '0') + " 00000 n \n";
    salida += "trailer\n<< /Size " + QByteArray::number(objetos.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
              + QByteArray::number(xref) + "\n%%EOF\n";
    return salida;
}

// The smallest package with a text: content types, the relationship to the main part, and the
// document. The name word/document.xml appears in all three and must agree.
QByteArray Muestras::docx(const QStringList &parrafos)
{
    QString cuerpo;
    // One paragraph with one run for each string; xml:space keeps the spaces at its ends.
    for (const QString &p : parrafos)
        cuerpo += QStringLiteral("<w:p><w:r><w:t xml:space=\"preserve\">%1</w:t></w:r></w:p>").arg(xml(p));
    EscritorZip zip;
    zip.agregar(QStringLiteral("[Content_Types].xml"),
                "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
                "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>");
    zip.agregar(QStringLiteral("_rels/.rels"),
                "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                "relationships/officeDocument\" Target=\"word/document.xml\"/></Relationships>");
    zip.agregar(QStringLiteral("word/document.xml"),
                ("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                 "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>"
                 + cuerpo + "</w:body></w:document>").toUtf8());
    return zip.terminar();
}

QByteArray Muestras::zip()
{
    EscritorZip zip;
    zip.agregar(QStringLiteral("leeme.txt"), QStringLiteral("Un ZIP armado por el servidor de prueba.\n").toUtf8());
    zip.agregar(QStringLiteral("fotos/plano.png"), plano(256));
    zip.agregar(QStringLiteral("fotos/cielo.jpg"), paisaje(320, 200, QColor(90, 150, 220), QColor(60, 120, 70)));
    return zip.terminar();
}

QByteArray Muestras::mp3(int segundos)
{
    // MPEG-1 Layer III, 128 kbit/s, 44.1 kHz, mono: 417-byte frames of 1152 samples. Side
    // information of zeros means no coded data: every frame decodes to silence.
    const QByteArray cabecera("\xFF\xFB\x90\xC0", 4);
    // Rounds down to whole frames: 2 seconds are 88200 samples, so 76 frames, slightly under 2
    // seconds.
    const int cuadros = segundos * 44100 / 1152;
    QByteArray salida;
    salida.reserve(cuadros * 417);
    // 144 * 128000 / 44100 is 417.96, cut to 417 because the header asks for no padding; the 4
    // header bytes are part of it.
    for (int i = 0; i < cuadros; ++i)
        salida += cabecera + QByteArray(417 - 4, '\0');
    return salida;
}

QByteArray Muestras::mp4(int segundos)
{
    constexpr int porSegundo = 10;
    QList<QImage> cuadros;
    // 3 seconds make 30 frames; the same total goes to each, so the ball crosses once in the whole
    // clip.
    for (int i = 0; i < segundos * porSegundo; ++i)
        cuadros.append(cuadroDeVideo(i, segundos * porSegundo));
    return VideoMp4::escribir(cuadros, porSegundo);
}

} // namespace prueba
