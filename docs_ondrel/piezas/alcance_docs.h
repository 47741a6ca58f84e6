#pragma once

#include "docs_piezas_export.h"
#include "docs_ondrel/api/cliente_casa.h"
#include "docs_ondrel/api/cliente_docs.h"
#include "docs_ondrel/servicios/llevar.h"
#include "docs_ondrel/servicios/plataforma_docs.h"
#include "docs_ondrel/servicios/preferencias.h"
#include "docs_ondrel/servicios/subidas.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqml.h>

// What the screens of one signed-in account work with: its documents client and its upload
// queue (made here, for this account only, and gone with the scope), the app's preferences and
// the account's key, which keeps recent files apart per account. The signed-in frame makes one
// per account and hands it to every screen below it.
class DOCS_PIEZAS_EXPORT AlcanceDocs : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The signed-in frame makes the scope of its account.")
    Q_PROPERTY(ClienteDocs *cliente READ cliente CONSTANT)
    Q_PROPERTY(Subidas *subidas READ subidas CONSTANT)
    Q_PROPERTY(Preferencias *preferencias READ preferencias CONSTANT)
    Q_PROPERTY(QString cuenta READ cuenta CONSTANT)

public:
    AlcanceDocs(ClienteNasDocs *nas, Preferencias *preferencias, QString cuenta,
                PlataformaDocs plataforma, QObject *parent = nullptr);
    ~AlcanceDocs() override;

    ClienteDocs *cliente() const { return m_cliente; }
    Subidas *subidas() const { return m_subidas; }
    Preferencias *preferencias() const { return m_preferencias; }
    QString cuenta() const { return m_cuenta; }
    const PlataformaDocs &plataforma() const { return m_plataforma; }

    // Both are made anew on each call; they hold nothing but the clients they send through.
    Llevar llevar() const;
    ClienteCasa casa() const;

private:
    ClienteDocs *m_cliente;
    Subidas *m_subidas;
    QPointer<Preferencias> m_preferencias;
    QString m_cuenta;
    PlataformaDocs m_plataforma;
};
