#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "corrida_cli.h"

namespace prueba {
class ServidorPrueba;
}

// sync: its rules as a table, and whole runs against a real Docs server on 127.0.0.1 and the
// real Secret Service, in both directions, interrupted and resumed.
class PruebaSincronia : public QObject
{
    Q_OBJECT

public:
    PruebaSincronia();
    ~PruebaSincronia() override;

private Q_SLOTS:
    void decisiones_data();
    void decisiones();
    void nombres_data();
    void nombres();
    void mayusculas_data();
    void mayusculas();

    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void idaYVuelta();
    void ensayoNoCambiaNada();
    void borrarEnLosDosSentidos();
    void nombresImposiblesSeNombran();
    void cambiadoMientrasSubeNoCuenta();
    void subidaMatadaSigueDondeQuedo();
    void bajadaCortadaSigueDondeQuedo();

private:
    Corrida docs(const QStringList &argumentos) const;
    QString nuevaCarpetaEnElNas();
    QString enDisco(const QString &rutaNas) const;

    std::unique_ptr<prueba::ServidorPrueba> m_servidor;
    QTemporaryDir m_raiz;
    std::unique_ptr<QTemporaryDir> m_trabajo;
    QString m_servicio;
};
