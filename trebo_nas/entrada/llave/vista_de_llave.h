#pragma once

#include "trebo_llave_web_export.h"
#include "entrada/llave/ventana_web.h"

#include <QObject>
#include <QPointer>

class QQuickView;
class QQuickWebEngineProfile;
class QWebEngineLoadingInfo;
class CapturaDelEsquema;

// One passkey window on screen: the web view, its private profile and the catcher of the
// callback scheme. It ends once, with the callback address, a cancel or a failure, and then
// closes its window.
class TREBO_LLAVE_WEB_EXPORT VistaDeLlave : public QObject {
    Q_OBJECT

public:
    VistaDeLlave(QUrl pagina, QString esquema);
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
    QPointer<QQuickView> m_ventana;
    bool m_terminada = false;
};
