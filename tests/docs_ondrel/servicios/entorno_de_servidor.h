#pragma once

#include "docs_ondrel/api/cliente_docs.h"
#include "servidor_prueba/servidor.h"
#include "sesion_de_prueba.h"

#include <QTemporaryDir>
#include <memory>

// A test server with Ana signed in through a watched network, and a folder she may write in.
struct EntornoDeServidor
{
    QTemporaryDir raiz;
    std::unique_ptr<prueba::ServidorPrueba> servidor;
    RedEspia red;
    std::unique_ptr<ClienteNasDocs> nas;
    std::unique_ptr<ClienteDocs> docs;
    QString lugar;

    // False when the server does not start or Ana has no writable place.
    bool arrancar();
    // Stops the server and starts another on the same root and port.
    bool reiniciar();
    void parar();
};

// A file of `largo` bytes that are not all alike, and its SHA-256.
QByteArray crearArchivo(const QString &ruta, qint64 largo);
QByteArray sha256DeArchivo(const QString &ruta);
