#pragma once

#include "docs_vista_previa_export.h"

#include "docs_ondrel/api/entrada.h"
#include "docs_ondrel/piezas/alcance_docs.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqml.h>

// The text page of a file: its text, asked for once when the page is made, and the style it is
// shown in (monospaced for plain texts, the body style for documents, spreadsheets and
// presentations). A failed request or a text of only white space leaves the page without preview.
class DOCS_VISTA_PREVIA_EXPORT TextoDeVista : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(AlcanceDocs *alcance READ alcance WRITE setAlcance)
    Q_PROPERTY(Entrada entrada READ entrada WRITE setEntrada)
    Q_PROPERTY(Estado estado READ estado NOTIFY cambiado)
    Q_PROPERTY(QString texto READ texto NOTIFY cambiado)
    // Follows the entry, which QML may give after the page's bindings first read this.
    Q_PROPERTY(bool monoespaciado READ monoespaciado NOTIFY cambiado)
    // The family of the monospaced style.
    Q_PROPERTY(QString familiaMonoespaciada READ familiaMonoespaciada CONSTANT)

public:
    enum Estado { Cargando, Listo, SinVista };
    Q_ENUM(Estado)

    using QObject::QObject;

    AlcanceDocs *alcance() const { return m_alcance; }
    void setAlcance(AlcanceDocs *alcance);
    Entrada entrada() const { return m_entrada; }
    void setEntrada(const Entrada &entrada);
    Estado estado() const { return m_estado; }
    QString texto() const { return m_texto; }
    bool monoespaciado() const { return m_entrada.clase() == Clase::texto; }
    static QString familiaMonoespaciada();
    // "Consolas" when it is among the installed families, else the platform's fixed font (a bare
    // "monospace" falls back to a proportional font on Windows).
    static QString familiaMonoespaciada(const QStringList &instaladas);

    void classBegin() override {}
    void componentComplete() override;
    // Asks once, as soon as the scope and the entry are there.
    void pedir();

Q_SIGNALS:
    void cambiado();

private:
    QCoro::Task<void> pedirAhora();

    QPointer<AlcanceDocs> m_alcance;
    Entrada m_entrada;
    Estado m_estado = Cargando;
    QString m_texto;
    bool m_pedido = false;
    bool m_completo = false;
};
