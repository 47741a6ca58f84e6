#pragma once

#include "dock_ondrel_export.h"
#include "reloj_de_fotogramas.h"
#include "resortes_de_tira.h"

#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include "achique_dock.h"

// The elastic strip inside the dock: one cell per place and a pill on the selected one. It takes
// clicks, taps, drags of the pill and the keyboard (arrows move the focus, Enter or Space chooses),
// keeps the springs and gives QML, frame by frame, where to draw the pill, how to deform the bar
// and how to scale and lift each cell. Frames tick only while something moves.
class DOCK_ONDREL_EXPORT TiraElastica : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int lugares READ lugares WRITE setLugares NOTIFY lugaresChanged)
    Q_PROPERTY(int elegido READ elegido WRITE setElegido NOTIFY elegidoChanged)
    Q_PROPERTY(bool arrastrable READ arrastrable WRITE setArrastrable NOTIFY arrastrableChanged)
    Q_PROPERTY(AchiqueDock *achique READ achique WRITE setAchique NOTIFY achiqueChanged)
    Q_PROPERTY(int enfocado READ enfocado NOTIFY enfocadoChanged)
    Q_PROPERTY(bool arrastrando READ arrastrando NOTIFY arrastrandoChanged)
    Q_PROPERTY(QRectF pildora READ pildora NOTIFY pildoraChanged)
    Q_PROPERTY(qreal opacidadPildora READ opacidadPildora NOTIFY pildoraChanged)
    Q_PROPERTY(qreal pulso READ pulso NOTIFY formaChanged)
    Q_PROPERTY(bool haciaDerecha READ haciaDerecha NOTIFY formaChanged)
    Q_PROPERTY(qreal estiramientoBorde READ estiramientoBorde NOTIFY formaChanged)
    Q_PROPERTY(bool estiraDesdeIzquierda READ estiraDesdeIzquierda NOTIFY formaChanged)
    Q_PROPERTY(qreal presion READ presion NOTIFY formaChanged)
    Q_PROPERTY(QList<qreal> escalas READ escalas NOTIFY celdasChanged)
    Q_PROPERTY(QList<qreal> alzas READ alzas NOTIFY celdasChanged)

public:
    explicit TiraElastica(QQuickItem *padre = nullptr);

    int lugares() const { return m_lugares; }
    void setLugares(int lugares);
    int elegido() const { return m_elegido; }
    void setElegido(int elegido);
    bool arrastrable() const { return m_arrastrable; }
    void setArrastrable(bool arrastrable);
    AchiqueDock *achique() const { return m_achique; }
    void setAchique(AchiqueDock *achique);

    int enfocado() const { return m_enfocado; }
    bool arrastrando() const { return m_situacion.arrastrando(); }
    QRectF pildora() const { return m_pildora; }
    qreal opacidadPildora() const { return m_opacidad; }
    qreal pulso() const { return m_resortes.pulso.valor(); }
    bool haciaDerecha() const { return m_haciaDerecha; }
    qreal estiramientoBorde() const { return m_resortes.borde.valor(); }
    bool estiraDesdeIzquierda() const { return m_resortes.bordeDesdeIzquierda; }
    qreal presion() const { return m_resortes.presion.valor(); }
    QList<qreal> escalas() const { return m_escalas; }
    QList<qreal> alzas() const { return m_alzas; }

    // The place under x (clamped to the ends); -1 without places.
    int lugarEn(qreal x) const;

    // What a pointer does, in the strip's coordinates; the events end here, and tests call them.
    void apretar(int lugar);
    void soltar(int lugar);
    void arrastrar(qreal x, qint64 ms);
    void terminarArrastre();
    // A tap or a keyboard choice of a place.
    Q_INVOKABLE void tocar(int lugar);
    // One frame of `segundos`: aims and advances the springs and publishes the result.
    void fotograma(double segundos);
    bool moviendose() const { return m_reloj.encendido(); }

Q_SIGNALS:
    void lugaresChanged();
    void elegidoChanged();
    void arrastrableChanged();
    void achiqueChanged();
    void enfocadoChanged();
    void arrastrandoChanged();
    void pildoraChanged();
    void formaChanged();
    void celdasChanged();
    // A place was tapped (or chosen with the keyboard).
    void tocado(int lugar);
    // A drag ended over a place other than the selected one.
    void soltado(int lugar);

protected:
    void geometryChange(const QRectF &nueva, const QRectF &vieja) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void mouseUngrabEvent() override;
    void keyPressEvent(QKeyEvent *evento) override;
    void focusInEvent(QFocusEvent *evento) override;

private:
    void despertar();
    void publicar();
    void ponerEnfocado(int lugar);
    void dedoAbajo();
    void dedoArriba();

    int m_lugares = 0;
    int m_elegido = -1;
    bool m_arrastrable = true;
    QPointer<AchiqueDock> m_achique;

    SituacionDeTira m_situacion;
    ResortesDeTira m_resortes;
    RelojDeFotogramas m_reloj;
    QTimer m_sinMovimiento;
    bool m_haciaDerecha = true;
    bool m_cambioPropio = false;
    std::optional<std::pair<qint64, qreal>> m_muestra;

    std::optional<QPointF> m_apoyo;
    int m_enfocado = 0;

    QRectF m_pildora;
    qreal m_opacidad = 0;
    QList<qreal> m_escalas;
    QList<qreal> m_alzas;
};
