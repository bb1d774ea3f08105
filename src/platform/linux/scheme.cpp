/*
 * Registers a custom URI scheme on the web context and marks it secure. Its handler serves only
 * addresses whose host is "app": the path is looked up in the asset table and answered with status
 * 200 and the asset's MIME type, or else with a plain-text 404. Each body goes out as an in-memory
 * stream, with nosniff on every response and the content security policy added only for page
 * assets.
 */
#include "platform/linux/scheme.h"

#include <string>

#include "assets/assets.h"
#include "bridge/bridge.h"
#include "platform/linux/handles.h"

namespace purrloft {

namespace {

GInputStream* streamOf(std::string bytes) {
    const gsize size = bytes.size();
    // g_bytes_new copies the data, so the string may die when this function returns.
    GBytes* data = g_bytes_new(bytes.data(), size);
    GInputStream* stream = g_memory_input_stream_new_from_bytes(data);
    // The stream holds its own reference to the bytes.
    g_bytes_unref(data);
    return stream;
}

void finish(WebKitURISchemeRequest* request, guint status, const char* reason, std::string body,
            const char* mimeType, bool withPolicy) {
    // The length is read before the body is moved into the stream.
    const gint64 length = static_cast<gint64>(body.size());
    glib::Ref<GInputStream> stream(streamOf(std::move(body)));
    glib::Ref<WebKitURISchemeResponse> response(
        webkit_uri_scheme_response_new(stream.get(), length));
    webkit_uri_scheme_response_set_status(response.get(), status, reason);
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_append(headers, "Content-Type", mimeType);
    soup_message_headers_append(headers, "X-Content-Type-Options", "nosniff");
    if (withPolicy) {
        const std::string policy(contentSecurityPolicy());
        soup_message_headers_append(headers, "Content-Security-Policy", policy.c_str());
    }
    webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // takes the headers
    webkit_uri_scheme_response_set_content_type(response.get(), mimeType);
    webkit_uri_scheme_request_finish_with_response(request, response.get());
}

bool onAppHost(const char* uri) {
    GUri* parsed = g_uri_parse(uri, G_URI_FLAGS_NONE, nullptr);
    if (!parsed) return false;
    const char* host = g_uri_get_host(parsed);
    // A missing host or any host other than "app" makes serve answer 404.
    const bool ok = host != nullptr && std::string_view(host) == "app";
    g_uri_unref(parsed);
    return ok;
}

void serve(WebKitURISchemeRequest* request, gpointer) {
    const char* path = webkit_uri_scheme_request_get_path(request);
    // A null path, an unparsable address or a foreign host all fall through to the 404.
    if (path && onAppHost(webkit_uri_scheme_request_get_uri(request))) {
        if (auto asset = findAsset(path)) {
            // The MIME type is copied before the body is moved out, so a NUL-terminated string
            // lives until finish returns.
            const std::string mime(asset->mimeType);
            finish(request, 200, "OK", std::move(asset->body), mime.c_str(), asset->isPage);
            return;
        }
    }
    finish(request, 404, "Not Found", "Not found", "text/plain; charset=utf-8", false);
}

}  // namespace

void registerAppScheme(WebKitWebContext* context) {
    const std::string scheme(kAppScheme);
    webkit_web_context_register_uri_scheme(context, scheme.c_str(), serve, nullptr, nullptr);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
    // WebKit treats pages from this scheme as a secure origin.
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
}

}  // namespace purrloft
