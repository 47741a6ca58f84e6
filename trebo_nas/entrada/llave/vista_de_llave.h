#pragma once

#include "trebo_llave_web_export.h"
#include "entrada/llave/ventana_web.h"

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <memory>

class AlFrente;

class QQuickView;
class QQuickWebEngineProfile;
class QWebEngineLoadingInfo;
class CapturaDelEsquema;

// One passkey window on screen: the web view, its private profile and the catcher of the
// callback scheme. It ends once, with the callback address, a cancel or a failure, and then
// closes its window, and the app's window comes back to the front.
class TREBO_LLAVE_WEB_EXPORT VistaDeLlave : public QObject {
    Q_OBJECT

public:
    VistaDeLlave(QUrl pagina, QString esquema, std::shared_ptr<AlFrente> alFrente);
    ~VistaDeLlave() override;

    // Shows the window over the app's window. `terminada` follows later, never from inside.
    void mostrar();

Q_SIGNALS:
    void terminada(VentanaWeb::Resultado resultado);

private Q_SLOTS:
    void alCargar(const QWebEngineLoadingInfo &carga);
    void alTerminarElProceso();

private:
    friend class CapturaDelEsquema;
    void terminar(VentanaWeb::Fin fin, QUrl direccion = {});
    void alCambiarVisible(bool visible);

    QUrl m_pagina;
    QString m_esquema;
    QQuickWebEngineProfile *m_perfil = nullptr;
    CapturaDelEsquema *m_captura = nullptr;
    std::shared_ptr<AlFrente> m_alFrente;
    QPointer<QQuickView> m_ventana;
    QPointer<QWindow> m_app;
    bool m_terminada = false;
};
