// zorvik-server: cloud backups and per-level leaderboards for Zorvik Brawl.
#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CommitQueue.h"
#include "Endpoints.h"
#include "PostgresStore.h"
#include "ServerOptions.h"
#include "SqliteStore.h"
#include "WebServer.h"

// Exit codes: 2 for bad options, 1 when the store cannot be opened or the address cannot be bound,
// 0 after help or a normal stop.
int main(int argc, char** argv) {
    std::string error;
    const auto options = zs::parseServerOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "zorvik-server: %s\n%s", error.c_str(), zs::serverUsage());
        return 2;
    }
    if (options->help) {
        std::fputs(zs::serverUsage(), stdout);
        return 0;
    }

    // Signals are taken by one thread that asks the server to stop; the workers never see them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Must come before the store, the queue and the server exist: a new thread inherits its
    // creator's mask, and sigwait needs these signals blocked.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Without this, writing to a connection the client has closed would kill the process instead
    // of returning an error.
    signal(SIGPIPE, SIG_IGN);

    std::unique_ptr<zs::Store> store;
    try {
        if (zs::isPostgresUri(options->db)) {
            store = std::make_unique<zs::PostgresStore>(options->db, options->pgPool);
        } else {
            store = std::make_unique<zs::SqliteStore>(options->db.empty() ? zs::defaultDatabasePath() : options->db);
        }
    } catch (const zs::StoreError& e) {
        std::fprintf(stderr, "zorvik-server: %s\n", e.what());
        return 1;
    }

    // Each of these refers to the ones made before it, so an early return destroys them in the
    // safe order, the store last.
    zs::CommitQueue writes(*store, options->maxBatch);
    zs::Endpoints endpoints(*store, writes);
    zs::WebServer server(*options, endpoints);
    const int port = server.bindTo(options->host, options->port);
    if (port <= 0) {
        std::fprintf(stderr, "zorvik-server: cannot listen on %s:%d\n", options->host.c_str(), options->port);
        return 1;
    }

    std::thread stopper([&server, stopSignals] {
        int sig = 0;
        sigwait(&stopSignals, &sig);
        if (sig != 0) {
            std::fprintf(stderr, "zorvik-server: stopping (%s)\n", sig == SIGINT ? "SIGINT" : "SIGTERM");
            server.shutdown();
        }
    });

    const bool ipv6 = options->host.find(':') != std::string::npos;
    std::fprintf(stderr, "zorvik-server: store %s\n", store->describe().c_str());
    std::printf("listening on http://%s%s%s:%d\n", ipv6 ? "[" : "", options->host.c_str(), ipv6 ? "]" : "", port);
    // A piped stdout is buffered, so whoever waits for this line would not see it yet.
    std::fflush(stdout);

    const bool served = server.serve();
    // The signal stays pending until sigwait takes it; shutdown() then does not spin, as serve()
    // has already set serveEnded_.
    if (!served && !server.is_running()) {
        // The accept loop ended by itself: wake the signal thread so it can be joined.
        pthread_kill(stopper.native_handle(), SIGTERM);
    }
    stopper.join();
    // The queue commits into the store, so it has to stop before the store is closed.
    writes.stop();
    store.reset();
    std::fprintf(stderr, "zorvik-server: stopped\n");
    return 0;
}
