#pragma once

#include "entorno_de_servidor.h"

#include <QObject>
#include <QTemporaryDir>

// File bodies through libcurl against the test server: the headers a chunk carries, a session
// that expires half-way through an upload, stopping transfers, a body that waits for its head to
// be heard, a download cut mid-body, and the proxy each request of libcurl takes (Qt's decision).
class PruebaTransporte : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void tramoConLosEncabezadosDelCamino();
    void accesoVencidoAMitadRenuevaYRepite();
    void subidaCortadaNoDejaPedidos();
    void bajadaCanceladaNoDejaPedidos();
    void cuerpoEsperaALaCabecera();
    void bajadaCortadaSigueDondeQuedo_data();
    void bajadaCortadaSigueDondeQuedo();
    void proxyComoQt_data();
    void proxyComoQt();

private:
    QString rutaLocal(const QString &nombre) const { return m_local.filePath(nombre); }
    // A file of `largo` bytes on the server, sent in one chunk; its path there.
    QString enElServidor(const QString &nombre, qint64 largo, QByteArray *sha);

    EntornoDeServidor m_entorno;
    QTemporaryDir m_local;
};
