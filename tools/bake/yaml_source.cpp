/*
 * Parses the text with yaml-cpp, then walks the parsed tree recursively and rebuilds it as Nodes,
 * each stamped with the file and its line. Parser errors and bad keys both surface as SourceError.
 */
#include "bake/yaml_source.h"

#include <yaml-cpp/yaml.h>

#include "bake/error.h"

namespace Braxo::Bake {

namespace {

Node convert(const YAML::Node& yaml, const std::string& file) {
    Where where{file, yaml.Mark().line + 1};
    switch (yaml.Type()) {
        case YAML::NodeType::Undefined:
        case YAML::NodeType::Null:
            return Node::null(where);
        case YAML::NodeType::Scalar:
            // A quoted scalar is always text; a plain one is typed by its look.
            if (yaml.Tag() == "!") return Node::string(yaml.Scalar(), where);
            return Node::scalar(yaml.Scalar(), where);
        case YAML::NodeType::Sequence: {
            Node list = Node::list(where);
            for (const auto& item : yaml) list.items().push_back(convert(item, file));
            return list;
        }
        case YAML::NodeType::Map: {
            Node map = Node::map(where);
            for (const auto& pair : yaml) {
                int line = pair.first.Mark().line + 1;
                if (!pair.first.IsScalar()) throw SourceError(file, line, "a key must be plain text");
                std::string key = pair.first.Scalar();
                // Keys are compared by text alone, so 1 and "1" clash; the line reported is the
                // later key's.
                if (map.find(key)) throw SourceError(file, line, "key '" + key + "' is written twice");
                map.members().emplace_back(key, convert(pair.second, file));
            }
            return map;
        }
    }
    return Node::null(where);
}

}  // namespace

Node loadYaml(std::string_view text, const std::string& file) {
    try {
        YAML::Node root = YAML::Load(std::string(text));
        Node node = convert(root, file);
        if (node.isNull()) node.setWhere({file, 1});
        return node;
    } catch (const YAML::Exception& e) {
        throw SourceError(file, e.mark.line + 1, e.msg);
    }
}

}  // namespace Braxo::Bake
