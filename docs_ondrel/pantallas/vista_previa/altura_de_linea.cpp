#include "docs_ondrel/pantallas/vista_previa/altura_de_linea.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

void AlturaDeLinea::aplicar(QQuickTextDocument *documento, qreal proporcion)
{
    if (!documento || !documento->textDocument())
        return;
    QTextCursor cursor(documento->textDocument());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat formato;
    formato.setLineHeight(proporcion * 100, QTextBlockFormat::ProportionalHeight);
    cursor.mergeBlockFormat(formato);
}
