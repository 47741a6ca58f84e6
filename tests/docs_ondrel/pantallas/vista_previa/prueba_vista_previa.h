#pragma once

#include "docs_ondrel/piezas/alcance_docs.h"
#include "docs_ondrel/servicios/preferencias.h"
#include "docs_ondrel/piezas/fuente_de_miniaturas.h"
#include "entorno_de_servidor.h"

#include <QObject>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <memory>


// Thumbnails that are never drawn: it notes what was asked and answers an address that loads
// nothing.
class MiniaturasAnotadas : public FuenteDeMiniaturas
{
    Q_OBJECT

public:
    QStringList pedidas;
    QCoro::Task<QUrl> direccionDeMiniatura(QString ruta, int lado) override
    {
        Q_UNUSED(lado)
        pedidas.append(ruta);
        co_return QUrl();
    }
};

// The preview: which page each file gets, where a step goes, and each page against the test
// server's sample files, on an offscreen window.
class PruebaVistaPrevia : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void paginaDe_data();
    void paginaDe();
    void inicio_data();
    void inicio();
    void pasos();
    void pasoSinMovimiento();
    void formatoDeTiempo_data();
    void formatoDeTiempo();

    void texto_data();
    void texto();
    void familiaMonoespaciada_data();
    void familiaMonoespaciada();
    void paginaDeTextoMonoespaciada();
    void direccionDelArchivo();
    void primeraHojaPdf();
    void pdfSinImagenEsSinVista();
    void mediosListos_data();
    void mediosListos();
    void pantallaConTeclas();
    void teclasConLosControlesDeMedios();
    void sinVistaConMiniatura();
    void direccionQueNoLlega();
    void paginaSinDireccion_data();
    void paginaSinDireccion();

private:
    Entrada deFamilia(const QString &nombre) const;
    std::unique_ptr<QObject> crear(const QString &archivo, const QVariantMap &propiedades);

    EntornoDeServidor m_entorno;
    QTemporaryDir m_local;
    std::unique_ptr<Preferencias> m_preferencias;
    std::unique_ptr<AlcanceDocs> m_alcance;
    QList<Entrada> m_familia;
    std::unique_ptr<QQmlEngine> m_motor;
    std::unique_ptr<QObject> m_ventana;
    MiniaturasAnotadas m_miniaturas;
};
