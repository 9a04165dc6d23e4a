// The one registry of a service that a higher folder offers the lower ones (the main window, the
// lobby, the tables, the community windows): the lower folders call through an interface, the
// higher folder registers its implementation once it exists, and until then, or once it is gone,
// the interface's stand-in answers with the least it can do.
#pragma once

// An interface derives from Registro<itself> and gets Attuali() and Registra(). Its stand-in is an
// instance of the interface itself, whose members are the do-nothing defaults; an interface with
// members that have no default (pure virtual ones) declares its own static Provvisori().
template <class Servizio> class Registro
{
public:
    // The service in use: the one registered, or the stand-in.
    static Servizio& Attuali() { return registrato_ ? *registrato_ : Servizio::Provvisori(); }
    // Registers a service, not owned; nullptr goes back to the stand-in.
    static void Registra(Servizio* servizio) { registrato_ = servizio; }
    // The stand-in, which lives as long as the program.
    static Servizio& Provvisori()
    {
        static Servizio provvisori;
        return provvisori;
    }

private:
    static inline Servizio* registrato_ = nullptr;
};
