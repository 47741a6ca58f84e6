/*
 * Takes the clients through one real test server, shared by the whole class, and through a
 * scripted network in the tests whose names begin with falsa. initTestCase must run first, since
 * it fills the members that the tests on the real server read.
 */
#pragma once

#include <QObject>
#include <QTemporaryDir>
#include <memory>

class ClienteDocs;
class ClienteNasDocs;
namespace prueba {
class ServidorPrueba;
}

class PruebaClientes : public QObject
{
    Q_OBJECT

public:
    PruebaClientes();
    ~PruebaClientes() override;

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void lugaresYCarpeta();
    void carpetaInexistente();
    void carpetaEnUnBloque();
    void pedirTras401();
    void erroresSinJson_data();
    void erroresSinJson();
    void cambiosYDeshacer();
    void vistaDeTexto();
    void tramoPorLaRedDeQt();
    void direccionConSesion();
    void direccionRenuevaAntes();
    void direccionSinPrueba();
    void casa();

    void falsaRenuevaUnaVez();
    void falsa401Persistente();
    void falsaCarpetaVacia();
    void falsaCasa_data();
    void falsaCasa();
    void falsaCambiarCarpeta();
    void falsaConectarSinEspacio();

private:
    QString subirTexto(const QString &nombre, const QByteArray &bytes);

    /* Declared first and so destroyed last: the folder outlives the server that works in it, and
       m_docs goes before m_nas. */
    QTemporaryDir m_raiz;
    std::unique_ptr<prueba::ServidorPrueba> m_servidor;
    std::unique_ptr<ClienteNasDocs> m_nas;
    std::unique_ptr<ClienteDocs> m_docs;
    QString m_lugar;
};
