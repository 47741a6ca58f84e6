#pragma once

#include "docs_piezas_export.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Which cells of a grid may ask for their thumbnails: the rows on screen plus one screen of rows
// ahead in the direction the view last moved (downwards until it first moves). Cells from
// `primera` up to, not including, `ultima`; the view moves them as it scrolls, so a cell scrolled
// past stops asking.
class DOCS_PIEZAS_EXPORT VentanaDeMiniaturas : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Where the view's top is, in the grid's own coordinates (its first row starts at 0).
    Q_PROPERTY(qreal desde READ desde WRITE setDesde NOTIFY desdeChanged)
    Q_PROPERTY(qreal alto READ alto WRITE setAlto NOTIFY altoChanged)
    Q_PROPERTY(qreal altoDeFila READ altoDeFila WRITE setAltoDeFila NOTIFY altoDeFilaChanged)
    Q_PROPERTY(int columnas READ columnas WRITE setColumnas NOTIFY columnasChanged)
    Q_PROPERTY(int primera READ primera NOTIFY rangoChanged)
    Q_PROPERTY(int ultima READ ultima NOTIFY rangoChanged)

public:
    using QObject::QObject;

    qreal desde() const { return m_desde; }
    void setDesde(qreal desde);
    qreal alto() const { return m_alto; }
    void setAlto(qreal alto);
    qreal altoDeFila() const { return m_altoDeFila; }
    void setAltoDeFila(qreal altoDeFila);
    int columnas() const { return m_columnas; }
    void setColumnas(int columnas);
    int primera() const { return m_primera; }
    int ultima() const { return m_ultima; }

Q_SIGNALS:
    void desdeChanged();
    void altoChanged();
    void altoDeFilaChanged();
    void columnasChanged();
    void rangoChanged();

private:
    void calcular();

    qreal m_desde = 0;
    qreal m_alto = 0;
    qreal m_altoDeFila = 0;
    int m_columnas = 1;
    bool m_movida = false;
    bool m_haciaAbajo = true;
    int m_primera = 0;
    int m_ultima = 0;
};
