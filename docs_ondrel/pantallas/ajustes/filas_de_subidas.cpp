/*
 * Turns the upload queue into rows for QML, reading the queue afresh on each call and keeping no
 * copy. The queue's cambiado signal is passed on as cambio, which makes bindings ask for the rows
 * and the two flags again. Without a queue there are no rows and both flags are false.
 */
#include "docs_ondrel/pantallas/ajustes/filas_de_subidas.h"

#include "docs_ondrel/api/error_docs.h"
#include "docs_ondrel/pantallas/texto_de_error.h"
#include "docs_ondrel/piezas/formato.h"

#include <algorithm>

using namespace Qt::StringLiterals;

void FilasDeSubidas::ponerSubidas(Subidas *subidas)
{
    if (m_subidas == subidas)
        return;
    // The old queue must be let go first, or its changes would go on refreshing rows that no
    // longer come from it. With no earlier connection this does nothing.
    disconnect(m_conexion);
    m_subidas = subidas;
    if (subidas)
        m_conexion = connect(subidas, &Subidas::cambiado, this, &FilasDeSubidas::cambio);
    Q_EMIT cambio();
}

QString FilasDeSubidas::motivo(const Subida &subida)
{
    if (subida.estado() != Subida::fallo || subida.error().isEmpty())
        return {};
    // Not a failure of the server's: the program closed while the upload was on its way.
    if (subida.error() == u"sin_terminar"_s)
        return tr("Stopped when Docs closed. Try Again goes on from where it was.");
    return textoDeError(ErrorDocs(subida.error()));
}

QVariantList FilasDeSubidas::filas() const
{
    QVariantList filas;
    if (!m_subidas)
        return filas;
    const QList<Subida> todas = m_subidas->todas();
    // The queue is read from its end, so the last entry becomes the first row. With 25 uploads
    // desde is 5 and indexes 24 down to 5 give 20 rows; with 7 the subtraction gives -13, which is
    // raised to 0.
    const qsizetype desde = std::max<qsizetype>(0, todas.size() - maximo);
    Formato formato;
    for (qsizetype i = todas.size() - 1; i >= desde; --i) {
        const Subida &s = todas.at(i);
        const QString tamano = formato.tamano(s.total());
        filas.append(QVariantMap{
            {u"id"_s, s.id()},
            {u"nombre"_s, s.nombre()},
            {u"tamano"_s, tamano},
            {u"detalle"_s, Formato::unir({tamano, motivo(s)})},
            {u"estado"_s, int(s.estado())},
            {u"enCurso"_s, s.estado() == Subida::esperando || s.estado() == Subida::subiendo},
            {u"fallida"_s, s.estado() == Subida::fallo},
            {u"avance"_s, s.total() > 0 ? double(s.recibido()) / double(s.total()) : 1.0},
            {u"motivo"_s, motivo(s)},
        });
    }
    return filas;
}

// Looks through the whole queue, so a failed upload too old to have a row still counts.
bool FilasDeSubidas::alguna(Subida::Estado estado) const
{
    if (!m_subidas)
        return false;
    const QList<Subida> todas = m_subidas->todas();
    return std::any_of(todas.cbegin(), todas.cend(), [estado](const Subida &s) { return s.estado() == estado; });
}

bool FilasDeSubidas::hayFallos() const { return alguna(Subida::fallo); }
bool FilasDeSubidas::hayListas() const { return alguna(Subida::lista); }
