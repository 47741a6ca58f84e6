/*
 * Declares a Qt Test fixture for file actions such as deleting with undo, moving, renaming,
 * uploading and downloading, run against a server environment with fake dialogs and pickers. Qt
 * Test finds the private slots by name: initTestCase and cleanupTestCase run once around the whole
 * set, init and cleanup around each test.
 */
#pragma once

#include "cuadros_falsos.h"
#include "docs_ondrel/pantallas/acciones/acciones.h"
#include "docs_ondrel/piezas/alcance_docs.h"
#include "docs_ondrel/servicios/preferencias.h"
#include "entorno_de_servidor.h"
#include "plataforma_falsa.h"

#include <QObject>
#include <QQuickItem>
#include <QTemporaryDir>


class PruebaAcciones : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void eliminarConDeshacer();
    void eliminarCanceladoNoHaceNada();
    void eliminarQuitaDeRecientes();
    void moverCambiaRecientes();
    // Qt Test pairs this with the next slot by its _data suffix and runs that slot once per row.
    void recientesSiguenASuCarpeta_data();
    void recientesSiguenASuCarpeta();
    void copiarNoTocaRecientes();
    void renombrarCambiaRecientes();
    void renombrarAlMismoNombreNoSePide();
    void carpetaNueva();
    void carpetaNuevaQueYaExisteAvisa();
    void sinPantallaNoAvisa();
    void subirArchivosVaALaCola();
    void descargarGrandeMuestraAvanceYSePuedeCancelar();
    void menuEjecutaLaOpcionElegida();
    void menuDeRecientes();
    void soltarCreaElArbol();
    void elegirDestinoListaYHabilita();

private:
    Entrada crear(const QString &nombre, const QByteArray &bytes, const QString &carpeta = {});
    Entrada crearCarpeta(const QString &nombre, const QString &carpeta = {});
    QStringList nombresEn(const QString &carpeta);

    EntornoDeServidor m_entorno;
    QTemporaryDir m_local;
    std::unique_ptr<Preferencias> m_preferencias;
    std::unique_ptr<AlcanceDocs> m_alcance;
    std::unique_ptr<QQuickItem> m_pantalla;
    // Members are destroyed in reverse order, so this goes before the screen, scope and
    // preferences declared above it.
    std::unique_ptr<Acciones> m_acciones;
    std::shared_ptr<CuadrosFalsos> m_cuadros;
    std::shared_ptr<SelectorFalso> m_selector;
    std::shared_ptr<DialogoGuardarFalso> m_dialogo;
    QString m_carpeta; // a fresh folder per test
    int m_vuelta = 0;
};
