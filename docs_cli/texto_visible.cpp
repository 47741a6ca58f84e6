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
#ifdef Q_OS_WIN
            // Paths are full of backslashes here: one is doubled only where it could be read as
            // the start of an escape (before an octal digit or another backslash).
            const char16_t siguiente = i + 1 < texto.size() ? texto.at(i + 1).unicode() : u'\0';
            const bool ambigua = siguiente == u'\\' || (siguiente >= u'0' && siguiente <= u'7');
            visible += ambigua ? QLatin1String("\\\\") : QLatin1String("\\");
#else
            visible += QLatin1String("\\\\");
#endif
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
