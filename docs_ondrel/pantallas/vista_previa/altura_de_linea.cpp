#include "docs_ondrel/pantallas/vista_previa/altura_de_linea.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

void AlturaDeLinea::aplicar(QQuickTextDocument *documento, qreal proporcion)
{
    if (!documento || !documento->textDocument())
        return;
    // Setting it changes the document, which tells the TextEdit its text changed: blocks that
    // already have it are left alone, or that would start over without end.
    const qreal altura = proporcion * 100;
    bool todos = true;
    for (QTextBlock b = documento->textDocument()->begin(); b.isValid() && todos; b = b.next())
        todos = b.blockFormat().lineHeightType() == QTextBlockFormat::ProportionalHeight
                && qFuzzyCompare(b.blockFormat().lineHeight(), altura);
    if (todos)
        return;
    QTextCursor cursor(documento->textDocument());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat formato;
    formato.setLineHeight(altura, QTextBlockFormat::ProportionalHeight);
    cursor.mergeBlockFormat(formato);
}
