#pragma once

#include <curl/curl.h>

// libcurl, opened the first time a file's bytes move rather than when the program starts: it and
// the libraries it pulls in (TLS, Kerberos, LDAP, SSH...) cost a command that transfers no file
// more than the rest of its start-up. Only what RespuestaCurl and BucleCurl call.
struct LibCurl
{
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_pause) easy_pause;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_setopt) multi_setopt;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_assign) multi_assign;
    decltype(&curl_multi_socket_action) multi_socket_action;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;

    // The library, opened and initialised once per program; null when this system has none that
    // works, and file bytes then go through Qt like every other request.
    static const LibCurl *abrir();
};

// The opened library; only for code that runs once abrir() has given it.
const LibCurl &libcurl();
