// The static library sorvanta_assets needs one source of its own; the pictures themselves are
// compiled in by qt_add_resources and registered at start-up.
namespace sorvanta {

int RisorseCarte() {
    return 43;
}

} // namespace sorvanta
