#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

// The dialogs, menus and messages of the actions on a real (offscreen) window.
class PruebaCuadrosEnPantalla : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void confirmarEliminar();
    void pedirNombreSeleccionaSinExtension();
    void elegirDestino();
    void menu_data();
    void menu();
    void unAvisoALaVez();
    void avisoConNombreComoSeEscribio();
    void avisoConDeshacerSeVaASuTiempo();
    void avisoSeQuedaEnSuSeccion();
    void avisoSobreElDock();
    void avisoDeDescargaSeVaConElla();
    void atajosYZonaDeSoltar();

private:
    QObject *abierto(const char *tipo) const;

    std::unique_ptr<QQmlEngine> m_motor;
    std::unique_ptr<QObject> m_ventana;
    QQuickItem *m_pantalla = nullptr;
    // The stack of screens that holds m_pantalla: its section.
    QQuickItem *m_seccion = nullptr;
};
