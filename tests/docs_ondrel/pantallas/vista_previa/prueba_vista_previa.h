#pragma once

#include "docs_ondrel/piezas/alcance_docs.h"
#include "docs_ondrel/servicios/preferencias.h"
#include "docs_ondrel/api/error_docs.h"
#include "docs_ondrel/piezas/fuente_de_miniaturas.h"
#include "entorno_de_servidor.h"

#include <QObject>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <memory>


// Thumbnails that are never drawn: it notes what was asked and refuses it, as a NAS with no
// picture would; its pictures on disk go in a temporary folder.
class MiniaturasAnotadas : public FuenteDeMiniaturas
{
    Q_OBJECT

public:
    MiniaturasAnotadas()
        : MiniaturasAnotadas(std::make_unique<QTemporaryDir>())
    {
    }

    QStringList pedidas;

protected:
    QCoro::Task<QByteArray> traer(QString ruta, int lado, QPointer<Corte> corte) override
    {
        Q_UNUSED(lado)
        Q_UNUSED(corte)
        pedidas.append(ruta);
        throw ErrorDocs(QStringLiteral("no_existe"));
        co_return {};
    }

private:
    explicit MiniaturasAnotadas(std::unique_ptr<QTemporaryDir> carpeta)
        : FuenteDeMiniaturas(QStringLiteral("nas"), std::make_shared<CacheDeMiniaturas>(carpeta->path()))
        , m_carpeta(std::move(carpeta))
    {
    }

    std::unique_ptr<QTemporaryDir> m_carpeta;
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
