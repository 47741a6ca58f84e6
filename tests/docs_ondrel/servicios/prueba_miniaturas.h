#pragma once

#include "entorno_de_servidor.h"

#include <QObject>
#include <QTemporaryDir>

// The thumbnails kept on disk: the key, the bound and what goes first, a crash in the middle of a
// write, removal with the account; and, against the test server, a request scrolled past being
// cut, a refused picture asked once, and a second visit drawn from disk.
class PruebaMiniaturas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void laClaveDistingueCadaParte_data();
    void laClaveDistingueCadaParte();
    void unArchivoCambiadoNoHallaLaVieja();
    void sobreElLimiteSaleLaMenosUsada();
    void unaEscrituraCortadaNoDejaNada();
    void seBorraConLaCuenta();
    void laPasadaSeCortaEnCamino();
    void laRechazadaSePideUnaVez();

private:
    Entrada subir(const QString &nombre, const QByteArray &bytes);

    EntornoDeServidor m_entorno;
    QTemporaryDir m_local;
};
