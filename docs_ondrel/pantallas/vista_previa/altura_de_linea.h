#pragma once

#include "docs_vista_previa_export.h"

#include <QObject>
#include <QQuickTextDocument>
#include <QtQml/qqml.h>

// Line height for a TextEdit, which has no property for it: sets it on every block of its document.
class DOCS_VISTA_PREVIA_EXPORT AlturaDeLinea : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // `proporcion` times the font's line height (1.5 is half a line more).
    Q_INVOKABLE static void aplicar(QQuickTextDocument *documento, qreal proporcion);
};
