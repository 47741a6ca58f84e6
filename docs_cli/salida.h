#pragma once

#include "codigo_de_salida.h"
#include "terminal.h"

class Tabla;

#include <QByteArrayView>
#include <QJsonObject>
#include <QJsonValue>
#include <functional>
#include <QString>

// Where a command's results and failures go. For a person: lines on the output and one line per
// failure on the error stream. With --json: one JSON document on the output per result, and a
// failure as {"error", "mensaje", "salida"} on the output as well (its line still goes to the
// error stream, for whoever watches). The output never holds more than one JSON document.
class Salida
{
public:
    Salida(Terminal &terminal, bool json);

    bool json() const { return m_json; }
    Terminal &terminal() { return m_terminal; }

    // A line of text for a person (ends with a line end), its control characters shown escaped.
    // Written only without --json.
    void linea(const QString &texto);
    // A table (which escapes its cells). Written only without --json.
    void tabla(const Tabla &tabla);
    // The result for a program. Written only with --json.
    void documento(const QJsonValue &valor);
    // The same for a result too large to build as one JSON value first: `escribir` writes its
    // UTF-8 text in pieces through the function it is handed.
    void documentoEnPiezas(const std::function<void(const std::function<void(QByteArrayView)> &)> &escribir);
    // One result of a run that reports item by item, for a program: a JSON object on a line of
    // its own (JSON Lines). Written only with --json; a later document or failure follows on one
    // line as well, so the output stays one object per line.
    void renglon(const QJsonObject &objeto);
    // A line for a person about something that went wrong or was left out, on the error stream,
    // its control characters shown escaped.
    void aviso(const QString &texto);
    // A failure: one line in the person's language, and with --json its document, unless the
    // command already wrote its result (which then tells, item by item, what failed).
    void fallo(const QString &codigo, const QString &mensaje, CodigoDeSalida salida);

private:
    Terminal &m_terminal;
    bool m_json;
    bool m_documentoEscrito = false;
    bool m_enRenglones = false;
};
