/*
 * Stores, reads and removes secrets through libsecret, making each asynchronous call behave like a
 * blocking one with a time limit. Open first checks that the session bus answers and that a secret
 * service is running or can be started, and only then builds a store. Set, Get and Delete name
 * their entry through Attributes, start the call with Session::Run, then collect its outcome with
 * the matching finish function and log a warning on an error.
 */
#include "engine/platform/SecretServiceCredentialStore.h"

#include <cstdlib>

#include <libsecret/secret.h>

#include "engine/runtime/Console.h"

namespace eng {

namespace {

const SecretSchema* Schema() {
    static const SecretSchema schema = [] {
        // Zeroing the struct also ends the attribute list, because libsecret stops at the first
        // attribute without a name.
        SecretSchema s{};
        s.name = "org.marevo.Credentials";
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0].name = "key";
        s.attributes[0].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
        return s;
    }();
    return &schema;
}

// Attributes that name one key, in the form libsecret's "v" calls take.
struct Attributes {
    explicit Attributes(const std::string& key) : table(g_hash_table_new(g_str_hash, g_str_equal)) {
        // The table has no free functions and only borrows the key's characters, so the key must
        // outlive it. The callers' keys do, since Run returns only once the call has completed.
        g_hash_table_insert(table, const_cast<char*>("key"), const_cast<char*>(key.c_str()));
    }
    ~Attributes() { g_hash_table_unref(table); }
    Attributes(const Attributes&) = delete;
    Attributes& operator=(const Attributes&) = delete;
    GHashTable* table;
};

// Takes ownership of the error and frees it, so the caller must not use it afterwards; null gives
// a general text.
std::string TakeMessage(GError* error) {
    std::string message = error != nullptr ? error->message : "unknown error";
    if (error != nullptr) g_error_free(error);
    return message;
}

}  // namespace

// A private main context on which the store's asynchronous calls complete,
// and the time limit of each call.
struct SecretServiceCredentialStore::Session {
    GMainContext* context = g_main_context_new();
    int timeoutMilliseconds;

    explicit Session(int timeout) : timeoutMilliseconds(timeout) {}
    ~Session() { g_main_context_unref(context); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Starts one asynchronous call, runs the private context until it is
    // ready, cancelling it once the time is up (a cancelled call still
    // completes, with a cancellation error), and answers its result; the
    // caller unrefs it.
    template <class Start>
    GAsyncResult* Run(Start start) {
        // The callback writes into this stack object, which works because Run does not return
        // before the result is there.
        struct Pending {
            GAsyncResult* result = nullptr;
        } pending;
        // An asynchronous call completes on the context that is the thread's default when it
        // starts. Without this push the callback would be queued elsewhere and the loop below
        // would never see a result.
        g_main_context_push_thread_default(context);
        GCancellable* cancellable = g_cancellable_new();
        GSource* timer = g_timeout_source_new(static_cast<guint>(timeoutMilliseconds));
        g_source_set_callback(
            timer,
            [](gpointer data) -> gboolean {
                g_cancellable_cancel(G_CANCELLABLE(data));
                return G_SOURCE_REMOVE;
            },
            cancellable, nullptr);
        g_source_attach(timer, context);
        start(cancellable, +[](GObject*, GAsyncResult* result, gpointer data) {
            // GLib holds the result only for the duration of the callback; the extra reference
            // keeps it alive for the caller's finish function.
            static_cast<Pending*>(data)->result = G_ASYNC_RESULT(g_object_ref(result));
        }, &pending);
        while (pending.result == nullptr) g_main_context_iteration(context, TRUE);
        // Destroying detaches a timer that has not fired, and the unref gives up the reference
        // from its creation. Left attached, it could fire during a later Run and cancel an object
        // already released.
        g_source_destroy(timer);
        g_source_unref(timer);
        g_object_unref(cancellable);
        g_main_context_pop_thread_default(context);
        return pending.result;
    }
};

Outcome<std::unique_ptr<SecretServiceCredentialStore>> SecretServiceCredentialStore::Open(int timeoutMilliseconds) {
    using Result = Outcome<std::unique_ptr<SecretServiceCredentialStore>>;
    // NOTE: without this variable GLib would try to autolaunch a bus through
    // X11, which can block or spawn daemons; no variable means no session bus.
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address == nullptr || *address == '\0') return Result::Failure("no D-Bus session");
    auto session = std::make_unique<Session>(timeoutMilliseconds);

    GAsyncResult* result = session->Run([](GCancellable* cancellable, GAsyncReadyCallback ready, gpointer data) {
        g_bus_get(G_BUS_TYPE_SESSION, cancellable, ready, data);
    });
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_finish(result, &error);
    // The finish function needs the result, so it is released only afterwards; the other calls
    // keep the same order.
    g_object_unref(result);
    if (bus == nullptr) return Result::Failure("D-Bus session unreachable: " + TakeMessage(error));
    // NOTE: this is the process's shared session connection (libsecret uses
    // it too), and by default GLib ends the whole process when it closes; a
    // session bus that goes away must cost the game its passwords, not its life.
    g_dbus_connection_set_exit_on_close(bus, FALSE);

    std::string reason;
    // Makes one blocking call to the bus itself. The caller owns the reply and must unref it; null
    // means failure, with the cause left in reason.
    auto ask = [&](const char* method, GVariant* parameters, const char* replyType) -> GVariant* {
        GAsyncResult* answer = session->Run([&](GCancellable* cancellable, GAsyncReadyCallback ready, gpointer data) {
            // The limit applies twice, as the D-Bus call's own timeout and as the timer in Run.
            // The call also consumes the floating parameters, so they need no unref.
            g_dbus_connection_call(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                   method, parameters, G_VARIANT_TYPE(replyType), G_DBUS_CALL_FLAGS_NONE,
                                   timeoutMilliseconds, cancellable, ready, data);
        });
        GError* callError = nullptr;
        GVariant* reply = g_dbus_connection_call_finish(bus, answer, &callError);
        g_object_unref(answer);
        if (reply == nullptr) reason = "D-Bus session does not answer: " + TakeMessage(callError);
        return reply;
    };

    bool available = false;
    if (GVariant* owned = ask("NameHasOwner", g_variant_new("(s)", "org.freedesktop.secrets"), "(b)")) {
        gboolean hasOwner = FALSE;
        g_variant_get(owned, "(b)", &hasOwner);
        g_variant_unref(owned);
        available = hasOwner;
        // A service that is not running yet may still be started on demand.
        if (!available) {
            if (GVariant* names = ask("ListActivatableNames", nullptr, "(as)")) {
                GVariantIter* iter = nullptr;
                const gchar* name = nullptr;
                g_variant_get(names, "(as)", &iter);
                // "&s" yields pointers into names rather than copies, so the strings are not freed
                // and names has to stay referenced until the loop ends.
                while (g_variant_iter_loop(iter, "&s", &name)) {
                    if (g_strcmp0(name, "org.freedesktop.secrets") == 0) available = true;
                }
                g_variant_iter_free(iter);
                g_variant_unref(names);
            }
            // A failed list call has already set a more exact reason, which must not be
            // overwritten.
            if (!available && reason.empty()) reason = "no secret service on the D-Bus session";
        }
    }
    g_object_unref(bus);
    if (!available) return Result::Failure(reason.empty() ? "no secret service on the D-Bus session" : reason);
    return Result::Success(
        std::unique_ptr<SecretServiceCredentialStore>(new SecretServiceCredentialStore(std::move(session))));
}

SecretServiceCredentialStore::SecretServiceCredentialStore(std::unique_ptr<Session> session)
    : session(std::move(session)) {}

SecretServiceCredentialStore::~SecretServiceCredentialStore() = default;

bool SecretServiceCredentialStore::Set(const std::string& key, const std::string& secret) {
    Attributes attributes(key);
    const std::string label = "Marevo: " + key;
    GAsyncResult* result = session->Run([&](GCancellable* cancellable, GAsyncReadyCallback ready, gpointer data) {
        // libsecret matches on the attributes, so storing under a key that already exists replaces
        // its secret. The label is only what a password manager displays.
        secret_password_storev(Schema(), attributes.table, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(),
                               cancellable, ready, data);
    });
    GError* error = nullptr;
    bool stored = secret_password_store_finish(result, &error);
    g_object_unref(result);
    if (!stored) Console::Warning("Credential store: \"" + key + "\" could not be kept: " + TakeMessage(error));
    return stored;
}

std::optional<std::string> SecretServiceCredentialStore::Get(const std::string& key) {
    Attributes attributes(key);
    GAsyncResult* result = session->Run([&](GCancellable* cancellable, GAsyncReadyCallback ready, gpointer data) {
        secret_password_lookupv(Schema(), attributes.table, cancellable, ready, data);
    });
    GError* error = nullptr;
    gchar* secret = secret_password_lookup_finish(result, &error);
    g_object_unref(result);
    // The error is tested before the null secret, because null alone means nothing is stored under
    // the key; that case answers nullopt without a warning.
    if (error != nullptr) {
        Console::Warning("Credential store: \"" + key + "\" could not be read: " + TakeMessage(error));
        return std::nullopt;
    }
    if (secret == nullptr) return std::nullopt;
    std::string value = secret;
    // Freed with libsecret's own function, which wipes the memory first; the copy in value is an
    // ordinary string.
    secret_password_free(secret);
    return value;
}

bool SecretServiceCredentialStore::Delete(const std::string& key) {
    Attributes attributes(key);
    GAsyncResult* result = session->Run([&](GCancellable* cancellable, GAsyncReadyCallback ready, gpointer data) {
        secret_password_clearv(Schema(), attributes.table, cancellable, ready, data);
    });
    GError* error = nullptr;
    secret_password_clear_finish(result, &error);  // FALSE with no error: nothing was stored
    g_object_unref(result);
    // Success is judged by the error and not by the finish function's answer, so deleting a key
    // that was never stored returns true.
    if (error != nullptr) {
        Console::Warning("Credential store: \"" + key + "\" could not be removed: " + TakeMessage(error));
        return false;
    }
    return true;
}

}  // namespace eng
