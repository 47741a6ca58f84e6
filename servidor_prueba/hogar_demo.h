#pragma once

namespace prueba {

class Nucleo;

// Fills an empty root with the demo household of `prueba::demo`: its people and passwords,
// two household folders, the NAS users' folders and sample files of every kind.
class HogarDemo
{
public:
    explicit HogarDemo(Nucleo &nucleo) : n(nucleo) {}
    bool llenar();

private:
    bool archivos() const;
    Nucleo &n;
};

} // namespace prueba
