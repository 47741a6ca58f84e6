#pragma once

#include "hogar_de_prueba.h"

#include <QObject>
#include <QQmlEngine>
#include <QQuickView>
#include <memory>

// Every settings screen loads offscreen against the test server without a QML warning, the
// folder chooser's choice made two levels down comes back through every level, names are shown as
// typed (never as markup), and a sheet's message comes into view.
class PruebaPantallasDeAjustes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void componentes_data();
    void componentes();
    void preguntarConElTeclado_data();
    void preguntarConElTeclado();
    void cargan_data();
    void cargan();
    void personasSePidenUnaVez();
    void camposConSuClave_data();
    void camposConSuClave();
    void hojas_data();
    void hojas();
    void eleccionProfunda();
    void nombresComoSeEscribieron();
    void avisoDeLaHojaALaVista();

private:
    QQuickItem *pila(const QString &pantalla, const QVariantMap &propiedades);

    std::unique_ptr<HogarDePrueba> h;
    std::unique_ptr<QQmlEngine> motor;
    std::unique_ptr<QQuickView> vista;
};
