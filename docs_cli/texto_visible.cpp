#include "texto_visible.h"

namespace {

bool esControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f);
}

} // namespace

QString textoVisible(const QString &texto)
{
    qsizetype primera = 0;
    while (primera < texto.size() && !esControl(texto.at(primera).unicode()) && texto.at(primera) != u'\\')
        ++primera;
    if (primera == texto.size())
        return texto;

    QString visible = texto.left(primera);
    visible.reserve(texto.size() + 8);
    for (qsizetype i = primera; i < texto.size(); ++i) {
        const char16_t c = texto.at(i).unicode();
        if (c == u'\\') {
            visible += QLatin1String("\\\\");
        } else if (esControl(c)) {
            visible += QLatin1Char('\\');
            visible += QLatin1Char(char('0' + (c >> 6 & 7)));
            visible += QLatin1Char(char('0' + (c >> 3 & 7)));
            visible += QLatin1Char(char('0' + (c & 7)));
        } else {
            visible += QChar(c);
        }
    }
    return visible;
}
