// The entry points of the program's own shared modules: small libraries built beside the program
// that carry what the start-up does not need (sound, the secret store, the signature check), so the
// libraries under them are mapped only when first used. Plain C, so that nothing but these
// declarations ties the program to a module; text crosses as UTF-16 with its length.
#pragma once

#include <cstddef>

extern "C" {

// libtessimora_suoni.so: one sound effect per name, kept for the run; the one last started.
// Plays `file` under the name `chiave`, stopping the sound playing; 1 when a sound was started,
// 0 when the file does not exist (nothing plays).
using SuoniSuona = int (*)(const char16_t* chiave, int lunghezzaChiave, const char16_t* file, int lunghezzaFile);
// Stops the sound last started, if it still plays.
using SuoniFerma = void (*)();
// Loads `file` under the name `chiave` without playing it, so that its first play finds the audio
// output and the sound ready; 1 when loaded, 0 when the file does not exist.
using SuoniPrepara = int (*)(const char16_t* chiave, int lunghezzaChiave, const char16_t* file, int lunghezzaFile);

// libtessimora_segreti.so: the desktop's secret store. A job reads (0), writes (1) or deletes (2)
// one secret of `servizio` and ends through the event loop, calling `fatto` once with its outcome
// and the secret read (empty otherwise). Returns 0 when the job could not start (and `fatto` is
// never called).
enum EsitoSegreto : int { SegretoFatto = 0, SegretoAssente = 1, SegretoErrore = 2 };
using SegretiFatto = void (*)(void* contesto, int esito, const char16_t* testo, int lunghezza);
using SegretiAvvia = int (*)(int operazione, const char16_t* servizio, int lunghezzaServizio, const char16_t* chiave,
                             int lunghezzaChiave, const char16_t* segreto, int lunghezzaSegreto, SegretiFatto fatto,
                             void* contesto);

// libtessimora_firma.so: Ed25519 on the system's cryptographic library.
// The 32 raw bytes of the Ed25519 key of a PEM "PUBLIC KEY" block into `chiave`; 1 when found.
using FirmaChiavePem = int (*)(const char* pem, std::size_t lunghezza, unsigned char* chiave);
// 1 only when `firma` (64 bytes) is a valid signature of `dati` by `chiave` (32 bytes).
using FirmaVerifica = int (*)(const unsigned char* dati, std::size_t lunghezza, const unsigned char* firma,
                              const unsigned char* chiave);
}

namespace Moduli {

inline constexpr char Suoni[] = "libtessimora_suoni.so";
inline constexpr char Segreti[] = "libtessimora_segreti.so";
inline constexpr char Firma[] = "libtessimora_firma.so";

// The entry point `simbolo` of module `modulo`, the module loaded at the first call and kept for the
// run; nullptr when the module or its entry point is missing (said once on the error output).
// The module is looked for in the program's own folder, then in the folder it was built in.
void* Funzione(const char* modulo, const char* simbolo);

// Whether `modulo` has been loaded in this run.
bool Caricato(const char* modulo);

} // namespace Moduli
