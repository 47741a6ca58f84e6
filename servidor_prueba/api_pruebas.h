#pragma once

#include <QString>

namespace prueba {

class Pedido;
class ServidorPrueba;

// The fault switches over HTTP, under "/_prueba/": the same operations as the C++ ones.
class ApiPruebas
{
public:
    explicit ApiPruebas(ServidorPrueba &servidor) : m_servidor(servidor) {}
    void atender(Pedido &p); // throws ErrorPedido for bad input or an unknown switch

private:
    ServidorPrueba &m_servidor;
};

} // namespace prueba
