#pragma once

#include "docs_acciones_export.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqml.h>

// The answer of one dialog or menu: the QML side calls `responder` once when it closes, and the
// action that opened it waits for `respondido`.
class DOCS_ACCIONES_EXPORT RespuestaDeCuadro : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each dialog gets its own.")

public:
    using QObject::QObject;

    // Only the first answer counts.
    Q_INVOKABLE void responder(const QVariant &valor);

Q_SIGNALS:
    void respondido(const QVariant &valor);

private:
    bool m_respondida = false;
};
