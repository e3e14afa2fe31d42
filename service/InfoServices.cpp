// The services that need no login: version, assets and news.
#include "service/AnswerText.h"
#include "service/ServiceCodes.h"
#include "service/ServiceContext.h"

namespace marevo::service {

void AddInfoServices(ServiceTable& table, ServiceContext& ctx) {
    table["getVersion"] = [&ctx](const ServiceRequest&) {
        return AnswerText(codes::OK).Json("version", Dump(ctx.seed.Version())).Done();
    };
    table["getAssets"] = [&ctx](const ServiceRequest& r) {
        // The locale is echoed in the answer, so only a short one is taken.
        if (r.query.Get("locale").size() > 32) return Plain(codes::UNKNOWN_LOCALE);
        return AnswerText(codes::OK).Text("locale", r.query.Get("locale")).Json("asset", Dump(ctx.seed.Assets())).Done();
    };
    table["getNews"] = [&ctx](const ServiceRequest&) {
        return AnswerText(codes::OK).Json("news", Dump(ctx.seed.News())).Done();
    };
}

}  // namespace marevo::service
