# The class guide's exercises, in its order: exercise N is the Nth. The build
# (exercicios/CMakeLists.txt), the summary (resumo.cmake) and the tests take
# the list from here.
set(RACIONAL_EXERCICIOS_LISTA subtracao divisao simplificacao sinal comparacao)
