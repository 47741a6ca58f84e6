#pragma once

#include <QObject>

// The NAS client's request pipeline, its answers and errors, tokens and the one-time key, over the
// fake network.
class PruebaClienteNas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void errorNasTexto();
    void respuestas_data();
    void respuestas();
    void urlYConsulta();
    void encabezados();
    void llaveUnaVez_data();
    void llaveUnaVez();
    void llaveDeLaRenovacionEsOtra();
    void postVencidoSeRepiteConLaMismaLlave();
    void postVencidoDosVeces();
    void getVencidoNoSeRepite();
    void fallaDeRed();
    void llamadasDeSesion();
    void destruidoConPedidosEnVuelo();
};
