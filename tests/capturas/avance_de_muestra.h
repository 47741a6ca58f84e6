/*
 * Hands QML an AvisoDeAvance kept in step with a settable name and two counts: each setter stores
 * its value, rehacer() applies all three, and cambiado() tells bindings to read again.
 */
#pragma once

#include "capturas_escenas_export.h"

#include "docs_ondrel/pantallas/acciones/aviso_de_avance.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

// A download's progress frozen where a scene wants it (in any unit), for its message.
class CAPTURAS_ESCENAS_EXPORT AvanceDeMuestra : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString nombre READ nombre WRITE setNombre NOTIFY cambiado)
    Q_PROPERTY(int hechos MEMBER m_hechos WRITE setHechos NOTIFY cambiado)
    Q_PROPERTY(int total MEMBER m_total WRITE setTotal NOTIFY cambiado)
    Q_PROPERTY(AvisoDeAvance *avance READ avance NOTIFY cambiado)

public:
    using QObject::QObject;

    QString nombre() const { return m_nombre; }
    void setNombre(const QString &nombre);
    void setHechos(int hechos);
    void setTotal(int total);
    // Null until a setter has run. A changed name destroys the old object, so do not keep this
    // pointer across cambiado().
    AvisoDeAvance *avance() const { return m_avance.get(); }

Q_SIGNALS:
    void cambiado();

private:
    void rehacer();

    QString m_nombre;
    int m_hechos = 0;
    int m_total = 0;
    std::unique_ptr<AvisoDeAvance> m_avance;
};
