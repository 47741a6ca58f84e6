#pragma once

#include "docs_pantallas_export.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The version of the person's places, which the shell hands to every screen below it. A screen
// that changed which places the person has calls `avisar`; the side bar and the places screen
// ask for them again when `version` moves.
class DOCS_PANTALLAS_EXPORT LugaresAlDia : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int version READ version NOTIFY versionCambio)

public:
    using QObject::QObject;

    int version() const { return m_version; }
    Q_INVOKABLE void avisar()
    {
        ++m_version;
        Q_EMIT versionCambio();
    }

Q_SIGNALS:
    void versionCambio();

private:
    int m_version = 0;
};
