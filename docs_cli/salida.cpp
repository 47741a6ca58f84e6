/*
 * Routes results by one flag: lines and tables are written without JSON, documents and rows with
 * it, and notices go to the error stream in both modes. Two more flags hold the state of the JSON
 * output: the first document shuts out later ones, and the first row makes a later document
 * compact.
 */
#include "salida.h"

#include "tabla.h"
#include "texto_visible.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

Salida::Salida(Terminal &terminal, bool json)
    : m_terminal(terminal)
    , m_json(json)
{
}

void Salida::linea(const QString &texto)
{
    if (!m_json)
        m_terminal.escribir(textoVisible(texto) + QLatin1Char('\n'));
}

void Salida::tabla(const Tabla &tabla)
{
    if (!m_json)
        tabla.escribir([this](const QString &pieza) { m_terminal.escribir(pieza); });
}

void Salida::documento(const QJsonValue &valor)
{
    if (!m_json || m_documentoEscrito)
        return;
    m_documentoEscrito = true;
    // A value that is neither an array nor an object comes out as {}.
    QJsonDocument documento;
    if (valor.isArray())
        documento.setArray(valor.toArray());
    else
        documento.setObject(valor.toObject());
    // Indented JSON already ends with a line end; the compact form doesn't, so one is added.
    m_terminal.escribir(QString::fromUtf8(documento.toJson(m_enRenglones ? QJsonDocument::Compact : QJsonDocument::Indented))
                        + (m_enRenglones ? QStringLiteral("\n") : QString()));
}

void Salida::renglon(const QJsonObject &objeto)
{
    if (!m_json)
        return;
    m_enRenglones = true;
    m_terminal.escribir(QString::fromUtf8(QJsonDocument(objeto).toJson(QJsonDocument::Compact)) + QLatin1Char('\n'));
}

void Salida::documentoEnPiezas(const std::function<void(const std::function<void(QByteArrayView)> &)> &escribir)
{
    if (!m_json || m_documentoEscrito)
        return;
    // Set before writing, so a failure halfway through the pieces can't put a second document
    // behind them.
    m_documentoEscrito = true;
    escribir([this](QByteArrayView pieza) { m_terminal.escribirBytes(pieza); });
}

void Salida::aviso(const QString &texto)
{
    m_terminal.escribirError(QStringLiteral("docs-cli: ") + textoVisible(texto) + QLatin1Char('\n'));
}

void Salida::fallo(const QString &codigo, const QString &mensaje, CodigoDeSalida salida)
{
    aviso(mensaje);
    if (m_json)
        documento(QJsonObject{{QStringLiteral("error"), codigo},
                              {QStringLiteral("mensaje"), mensaje},
                              {QStringLiteral("salida"), int(salida)}});
}
