/*
 * Keeps the starting and the typed text of the name dialog and judges them with static rules that
 * depend only on their arguments.
 */
#include "docs_ondrel/pantallas/acciones/estado_de_nombre.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

void EstadoDeNombre::setInicial(const QString &inicial)
{
    if (inicial == m_inicial)
        return;
    m_inicial = inicial;
    Q_EMIT cambiado();
}

void EstadoDeNombre::setTexto(const QString &texto)
{
    if (texto == m_texto)
        return;
    m_texto = texto;
    Q_EMIT cambiado();
}

QString EstadoDeNombre::mensaje()
{
    return QCoreApplication::translate("Acciones",
                                       "That name won't work: no slashes, and it can't start with a dot.");
}

bool EstadoDeNombre::valido(const QString &nombre)
{
    return !nombre.contains(u'/') && !nombre.contains(u'\\') && nombre != "."_L1 && nombre != ".."_L1
        && !nombre.startsWith(u'.');
}

bool EstadoDeNombre::confirmable(const QString &inicial, const QString &texto)
{
    // Trimmed before the comparison, so adding a space to the end of the starting name does not
    // make it confirmable.
    const QString limpio = texto.trimmed();
    return !limpio.isEmpty() && valido(limpio) && limpio != inicial;
}

int EstadoDeNombre::finDeSeleccion(const QString &nombre)
{
    // "foto.tar.gz" gives 8, selecting "foto.tar"; ".config" has its only dot at 0 and gives 7,
    // the whole name.
    const qsizetype punto = nombre.lastIndexOf(u'.');
    return int(punto >= 1 ? punto : nombre.size());
}
