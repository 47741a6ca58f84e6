#pragma once

#include "docs_acciones_export.h"

#include <QObject>
#include <QString>
#include <QtQml/qqml.h>

// The rules of the name dialog: which part of the starting name is selected, whether the typed
// name can be used, and whether it can be confirmed. The dialog writes `texto` on every keystroke.
class DOCS_ACCIONES_EXPORT EstadoDeNombre : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString inicial READ inicial WRITE setInicial NOTIFY cambiado)
    Q_PROPERTY(QString texto READ texto WRITE setTexto NOTIFY cambiado)
    Q_PROPERTY(QString limpio READ limpio NOTIFY cambiado)
    Q_PROPERTY(bool invalido READ invalido NOTIFY cambiado)
    Q_PROPERTY(bool confirmable READ confirmable NOTIFY cambiado)
    Q_PROPERTY(int finDeSeleccion READ finDeSeleccion NOTIFY cambiado)
    Q_PROPERTY(QString mensaje READ mensaje CONSTANT)

public:
    using QObject::QObject;

    QString inicial() const { return m_inicial; }
    void setInicial(const QString &inicial);
    QString texto() const { return m_texto; }
    void setTexto(const QString &texto);

    QString limpio() const { return m_texto.trimmed(); }
    bool invalido() const { return !limpio().isEmpty() && !valido(limpio()); }
    bool confirmable() const { return confirmable(m_inicial, m_texto); }
    int finDeSeleccion() const { return finDeSeleccion(m_inicial); }
    // The invalid-name message shown under the field.
    static QString mensaje();

    // A name holds no "/" nor "\", is not "." or "..", and does not start with ".".
    static bool valido(const QString &nombre);
    // Trimmed, not empty, valid and different from the starting text.
    static bool confirmable(const QString &inicial, const QString &texto);
    // Up to the last "." when it is at position 1 or later (keeps the extension), else the end.
    static int finDeSeleccion(const QString &nombre);

Q_SIGNALS:
    void cambiado();

private:
    QString m_inicial;
    QString m_texto;
};
