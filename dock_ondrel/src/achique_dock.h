#pragma once

#include "dock_ondrel_export.h"
#include "estado_achique_dock.h"

#include <QAccessible>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// The dock's shrink-on-scroll controller: scrolling content feeds it (through a SondaScrollDock),
// the dock reads `achicado` and swallows taps while `cambiando` (the 250 ms after each change).
// With a screen reader running, scrolling never shrinks the dock.
class DOCK_ONDREL_EXPORT AchiqueDock : public QObject, private QAccessible::ActivationObserver
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool achicado READ achicado NOTIFY cambio)
    Q_PROPERTY(bool cambiando READ cambiando NOTIFY cambio)
    Q_PROPERTY(bool habilitado READ habilitado WRITE setHabilitado NOTIFY habilitadoChanged)

public:
    explicit AchiqueDock(QObject *padre = nullptr);
    ~AchiqueDock() override;

    bool achicado() const { return m_estado.achicado; }
    bool cambiando() const { return m_cambiando; }
    bool habilitado() const { return m_habilitado; }
    void setHabilitado(bool habilitado);

    // A finger or pointer is on the dock: the state holds still until it lifts.
    Q_INVOKABLE void apoyarDedo();
    // The finger lifted: the dock grows back.
    Q_INVOKABLE void soltarDedo();
    // The content scrolled by `delta` px (positive towards its end) to `distancia` px from its top.
    Q_INVOKABLE void scrollear(qreal delta, qreal distancia);

    // Seconds on the dock's monotonic clock, started at its first use in the program.
    static double ahora();

Q_SIGNALS:
    void cambio();
    void habilitadoChanged();

private:
    void accessibilityActiveChanged(bool activo) override;
    template<typename Paso>
    void aplicar(Paso paso);

    EstadoAchiqueDock m_estado;
    QTimer m_fresco;
    bool m_cambiando = false;
    bool m_habilitado = true;
};
